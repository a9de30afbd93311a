/*
 * Turns the game's start-up actions into timestamped lines on stdout. The constructor subscribes
 * one lambda per action with `this` as the key, and the destructor unsubscribes by that same key,
 * so the two lists must stay in step. The last panel shown alone is kept for Describe().
 */
#include "app/StartupReporter.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIController.h"
#include "game/scene/GameSession.h"

namespace hunt {

StartupReporter::StartupReporter(GameSession& session) : session_(session) {
    GameManager::GameStartAction.Subscribe(this, [this] { Print("scene started: loading screen"); });
    GameManager::PlayerLoadedAction.Subscribe(this, [this] {
        // Read when the action fires, not at subscription, so the line tells whether the record
        // exists by then.
        const auto& record = session_.playerStorage.ConcretePlayerData;
        Print(record ? "player record loaded" : "player record missing");
    });
    GameManager::PrepareLevelAction.Subscribe(this, [this] { Print("level prepared"); });
    GameManager::LevelStartAction.Subscribe(this, [this] { Print("level started: in game"); });
    UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType type) {
        panel_ = type;
        Print(std::string("panel shown alone: ") + ToString(type));
    });
}

// The lambdas capture `this`; an action left out here could still call into a destroyed reporter.
StartupReporter::~StartupReporter() {
    GameManager::GameStartAction.UnsubscribeAll(this);
    GameManager::PlayerLoadedAction.UnsubscribeAll(this);
    GameManager::PrepareLevelAction.UnsubscribeAll(this);
    GameManager::LevelStartAction.UnsubscribeAll(this);
    UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
}

void StartupReporter::Print(const std::string& line) const {
    std::printf("[%7.2f s] %s\n", Time::unscaledTime, line.c_str());
    // Output to a pipe or file is usually block buffered; flushing shows each step as it happens.
    std::fflush(stdout);
}

std::string StartupReporter::Describe() const {
    std::string state = session_.dependencyContainer.InGame ? "in game" : "loading";
    state += std::string(", panel ") + ToString(panel_);
    return state;
}

}  // namespace hunt
