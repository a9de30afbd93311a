// Starts the run in a hunting location (the program's --start-world): once the game is up, the
// player takes a task there if he holds none and the hub's teleport takes him, the way a player
// standing on it would be taken. With `besideMonster` the task hunts that species and, once the
// location is built, the hero is put a few metres from the monster, shown as if its tracks had
// been followed. Used for looking at locations and fights (screenshots, play-testing).
//
// Lifecycle: a scene component made only when a world is asked for; listens to LevelStartAction
// while enabled and travels once.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/MonsterType.h"
#include "game/types/WorldType.h"

namespace hunt {

class LocationController;
class PlayerStorage;
class TeleportToLevel;

class StartWorldTrip : public Component {
public:
    /// Seconds after LevelStartAction: the start-up screen has faded out by then.
    static constexpr float kDelay = 1.0f;

    /// Metres between the monster and where the hero is put beside it.
    static constexpr float kBesideMonster = 6.0f;

    WorldType world = WorldType::Level_01;
    std::optional<MonsterType> besideMonster;
    PlayerStorage* playerStorageSO = nullptr;
    Ref<TeleportToLevel> teleport;
    Ref<LocationController> locations;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "StartWorldTrip"; }

private:
    Routine Travel();
    Routine MeetTheMonster();

    bool started_ = false;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
