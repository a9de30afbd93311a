// The teleport in the hub: its zone shows while the player holds a task, and standing in it takes
// the hero to the current task's location, unless his bag cannot hold a head for every task on
// top of what he carries ("SELL HEADS" floats above the teleport then).
//
// Lifecycle: a component on the hub's teleport station. Listens to the player-loaded and
// task-changed channels and to its zone while enabled. A use shows the location change screen,
// builds the location 0.4 s later (the last one is destroyed) and slides the hero to its arrival
// point in 0.3 s, all behind the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class BarEventZone;
class DependencyContainer;
class GameStorage;
class Level;
class PlayerStorage;
class TutorialTarget;

class TeleportToLevel : public Component {
public:
    /// Seconds between the change screen and the build.
    static constexpr float kBuildDelay = 0.4f;
    /// Seconds the hero's slide to the arrival point takes.
    static constexpr float kArrivalSpeed = 0.3f;
    /// Metres above the teleport at which the warning floats.
    static constexpr float kWarningHeight = 3.0f;

    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Ref<BarEventZone> eventZone;
    Ref<TutorialTarget> tutorialTarget;
    Ref<Level> currencyLevel;

    void CheckEventZone();
    void UseTeleport();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TeleportToLevel"; }

private:
    Routine WorkTeleport();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
