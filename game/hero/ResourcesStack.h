// The hero's resource stack: what the hero collects is gathered into one pending notice per
// resource type and booked into the inventory only once that type has rested for a moment, so a
// burst of coins becomes one booking and one floating "+N" marker above the hero.
//
// Lifecycle: a component on the hero, reached as DependencyContainer::PlayerController->ResourcesStack.
// Set the storages before it is enabled. While enabled it listens to its own notice list; every
// addition restarts the booking routine, which polls every `checkDelayNotify` seconds until the
// list is empty. Without a loaded player record the notices are dropped at booking time unbooked;
// without `resourcesStorageSO` the marker shows no icon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "game/hero/ResourcesStackNotify.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;
class ResourcesStorage;

class ResourcesStack : public Component {
public:
    /// Metres above the hero where the booking marker appears.
    static constexpr float kMarkerHeight = 2.5f;
    /// A booked batch gives a short buzz (milliseconds).
    static constexpr int kBookVibrationMilliseconds = 15;

    DependencyContainer* dependencyContainerSO = nullptr;
    /// The inventory the notices are booked into.
    PlayerStorage* playerStorageSO = nullptr;
    /// Icons of the booking markers.
    const ResourcesStorage* resourcesStorageSO = nullptr;

    ResourcesStackNotify ResourcesStackNotifies;
    /// Seconds, > 0: polling interval of the booking routine.
    float checkDelayNotify = 0.3f;

    /// A notice grew: bookings wait for the stream to pause, so polling starts over.
    void AddedNotify();
    /// Nothing pending any more.
    void CompletedNotify();
    bool IsChecking() const { return IsRoutineRunning(notifyRoutine_); }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ResourcesStack"; }

private:
    Routine NotifyChecker();
    void Book(const StackNotify& notify);

    RoutineHandle notifyRoutine_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
