// Starts the run in a hunting location (the program's --start-world): once the game is up, the
// player takes a task there if he holds none and the hub's teleport takes him, the way a player
// standing on it would be taken. Used for looking at locations (screenshots, play-testing).
//
// Lifecycle: a scene component made only when a world is asked for; listens to LevelStartAction
// while enabled and travels once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/WorldType.h"

namespace hunt {

class PlayerStorage;
class TeleportToLevel;

class StartWorldTrip : public Component {
public:
    /// Seconds after LevelStartAction: the start-up screen has faded out by then.
    static constexpr float kDelay = 1.0f;

    WorldType world = WorldType::Level_01;
    PlayerStorage* playerStorageSO = nullptr;
    Ref<TeleportToLevel> teleport;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "StartWorldTrip"; }

private:
    Routine Travel();

    bool started_ = false;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
