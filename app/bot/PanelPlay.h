// How the bot answers the panels that wait for a tap or a swipe: the finishing swipe, the task
// board, the smithy's upgrade window, the death panel, the result and level end panels. It also
// counts what they tell (a task finished, a death).
//
// Lifecycle: one per bot; Act() runs every frame the bot is free to act, before anything else.
#pragma once

#include <string>

#include "app/bot/Body.h"
#include "app/bot/SceneSearch.h"

namespace hunt {
class BoardButtonClose;
class TaskView;
}  // namespace hunt

namespace hunt::bot {

class PanelPlay {
public:
    /// True while one of the panels has the screen (the bot then does nothing else).
    bool Act(Body& body);
    /// The panel that has the screen, in words ("task board"), or empty.
    const std::string& Open() const { return open_; }

private:
    enum class Screen { Game, Swipe, Board, Upgrades, Death, Result, LevelEnd };
    /// Looked at every frame: a name made each time would cost a string a frame.
    static Screen Look();
    static const char* Name(Screen screen);
    void AnswerBoard(Body& body);
    void AnswerUpgrades(Body& body);

    Screen shown_ = Screen::Game;
    std::string open_;  // Name(shown_), or empty for the game
    double openSince_ = -1.0;
    bool swiped_ = false;
    bool deathShown_ = false;
    SceneSearch<TaskView> cards_;
    SceneSearch<BoardButtonClose> closes_;
};

}  // namespace hunt::bot
