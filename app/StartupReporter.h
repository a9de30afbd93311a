// Prints the game's start-up steps to the terminal as they happen (headless runs), and a short
// state line for the progress reports.
//
// Lifecycle: made before the scene is built, so it hears the first channel; it unsubscribes in its
// destructor. Holds a reference to the session for the record and the registry.
#pragma once

#include <string>

#include "game/types/UIPanelType.h"

namespace hunt {

class GameSession;

class StartupReporter {
public:
    explicit StartupReporter(GameSession& session);
    StartupReporter(const StartupReporter&) = delete;
    StartupReporter& operator=(const StartupReporter&) = delete;
    ~StartupReporter();

    /// "in game, panel Game, coins 0, tasks 1" — for the progress line.
    std::string Describe() const;

private:
    void Print(const std::string& line) const;

    GameSession& session_;
    UIPanelType panel_ = UIPanelType::None;
};

}  // namespace hunt
