// The HUD list of carried resources, and the inventory tick.
//
// The tick is a loop that runs while the list is enabled: each cycle starts a refresh pass over
// the rows (one row per frame), then calls the subscribers of UpdatePlayerInventoryAction one at
// a time, 0.1 s apart, in subscription order, so at most one inventory check runs per 0.1 s.
// Subscribers that are plain tutorial steps are called only while they are the tutorial's
// current step (see tutorialGate). A subscriber that leaves mid-cycle is not called any more.
//
// Lifecycle: a scene component on an object that stays active for the whole run (hiding the game
// panel must not stop the tick). Listens to ShowResourceMovementAction while enabled; the tick
// starts when it is enabled and stops when it is disabled.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/InventoryListEvents.h"
#include "game/types/ResourceType.h"
#include "game/ui/InventoryItemView.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;
class RectTransform;

class InventoryList : public Component, public InventoryListEvents {
public:
    /// Answers, for a subscriber's owner, whether the tick may call it: false for a plain tutorial
    /// step (exact class TutorialTarget, not a subclass) that is not the tutorial arrow's current
    /// step. Tests may replace the rule; unset, the tutorial's own rule (TutorialTarget::IsTickAllowed)
    /// is called.
    static inline std::function<bool(const void* owner, const DependencyContainer* dependencies)> tutorialGate;

    /// Seconds between two calls of the tick, and of a cycle with no subscriber.
    static constexpr float kTickSeconds = 0.1f;
    /// A cycle calling this many subscribers or more is logged as a warning.
    static constexpr int kWarnCalls = 6;
    static constexpr float kSlideSeconds = 0.3f;
    /// Anchored X of the list body when slid away.
    static constexpr float kHiddenX = 300.0f;

    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The body that slides in and out.
    Ref<RectTransform> playerInventoryContainer;
    /// One row per resource type, in display order.
    std::vector<Ref<InventoryItemView>> inventoryItems;

    /// Restarts the tick from a fresh cycle.
    void StartUpdateList();
    bool IsCurrentTutorialTarget(const void* owner) const;
    void ShowResourceMovement(ResourceType type, int count);
    void ShowPlayerInventory(bool show);
    bool IsTicking() const { return IsRoutineRunning(updateRoutine_); }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "InventoryList"; }

private:
    /// A subscriber as the cycle found it: its owner and the address of its callback (which
    /// tells whether it is still subscribed when its turn comes).
    struct Subscriber {
        const void* owner;
        const std::function<void()>* callback;
    };

    Routine UpdateList();
    Routine UpdatePlayerInventory();
    /// Calls the subscriber if it is still subscribed; false when it left.
    static bool CallIfSubscribed(const Subscriber& subscriber);

    RoutineHandle updateRoutine_;
    Subscriptions subscriptions_{this};
    /// The tick's snapshot of the subscribers, in subscription order.
    std::vector<Subscriber> delegates;
};

}  // namespace hunt
