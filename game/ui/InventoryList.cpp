/*
 * Runs two kinds of coroutine: the endless tick, and a short pass over the rows that each cycle
 * launches beside itself. Because subscribers can leave during the waits between calls, the tick
 * works from a snapshot of owners and callback addresses and checks each entry again at its turn.
 * Enabling the list starts a new tick and slides the body in; disabling it stops all its routines.
 */
#include "game/ui/InventoryList.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialTarget.h"

namespace hunt {

void InventoryList::OnEnable() {
    subscriptions_.Add(ShowResourceMovementAction,
                       [this](ResourceType type, int count) { ShowResourceMovement(type, count); });
    ShowPlayerInventory(true);
    StartUpdateList();
}

void InventoryList::OnDisable() {
    subscriptions_.Clear();
    // The refresh passes go with the tick.
    StopAllRoutines();
}

void InventoryList::StartUpdateList() {
    // Without the stop, two loops would run side by side and call the subscribers more often than
    // the tick allows.
    if (updateRoutine_) StopRoutine(updateRoutine_);
    updateRoutine_ = StartRoutine(UpdateList());
}

bool InventoryList::IsCurrentTutorialTarget(const void* owner) const {
    if (tutorialGate) return tutorialGate(owner, dependencyContainerSO);
    return TutorialTarget::IsTickAllowed(owner, dependencyContainerSO);
}

bool InventoryList::CallIfSubscribed(const Subscriber& subscriber) {
    bool subscribed = false;
    UpdatePlayerInventoryAction.ForEachListener([&](const void* owner, const std::function<void()>& callback) {
        // The stored address is only compared here and is read after a live listener has matched
        // it, since the closure of a departed subscriber may be freed.
        if (owner == subscriber.owner && &callback == subscriber.callback) subscribed = true;
    });
    if (!subscribed) return false;
    // Called from a copy: a subscriber may unsubscribe itself, which frees the channel's closure.
    std::function<void()> call = *subscriber.callback;
    call();
    return true;
}

Routine InventoryList::UpdateList() {
    while (true) {
        // Not awaited, so the rows refresh while the calls below take their turns.
        StartRoutine(UpdatePlayerInventory());
        if (!UpdatePlayerInventoryAction.HasListeners()) {
            co_await WaitSeconds(kTickSeconds);
            continue;
        }
        delegates.clear();
        UpdatePlayerInventoryAction.ForEachListener([this](const void* owner, const std::function<void()>& callback) {
            delegates.push_back({owner, &callback});
        });
        int invoked = 0;
        for (std::size_t i = 0; i < delegates.size(); ++i) {
            const Subscriber subscriber = delegates[i];
            // Judged at the subscriber's turn because the tutorial step can change during the
            // waits. Skipped entries cost no wait: with five entries and two skipped, three calls
            // take about 0.3 s.
            if (!IsCurrentTutorialTarget(subscriber.owner)) continue;
            if (!CallIfSubscribed(subscriber)) continue;
            ++invoked;
            co_await WaitSeconds(kTickSeconds);
        }
        // Yields even when every subscriber was skipped; otherwise such a cycle would repeat
        // forever within one frame.
        co_await NextFrame();
        if (invoked >= kWarnCalls) {
            Debug::LogWarning("invoked: " + std::to_string(invoked) + "/" + std::to_string(delegates.size()));
        }
    }
}

Routine InventoryList::UpdatePlayerInventory() {
    for (std::size_t i = 0; i < inventoryItems.size(); ++i) {
        InventoryItemView* row = inventoryItems[i].get();
        if (row != nullptr && playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
            const InventoryItem* item =
                playerStorageSO->ConcretePlayerData->PlayerInventory.GetInventoryItem(row->ResourceType);
            // A resource missing from the inventory is treated like a count of zero.
            if (item == nullptr || item->Count <= 0) {
                row->Hide();
            } else {
                row->Config(*item);
            }
        }
        co_await NextFrame();
    }
}

void InventoryList::ShowResourceMovement(ResourceType type, int count) {
    for (const Ref<InventoryItemView>& row : inventoryItems) {
        if (row && row->ResourceType == type) {
            row->ShowResourceMovement(count);
            return;
        }
    }
}

void InventoryList::ShowPlayerInventory(bool show) {
    RectTransform* body = playerInventoryContainer.get();
    if (body == nullptr) return;
    // A slide still running would keep pulling the body towards its own end value.
    TweenManager::KillTarget(scene(), body);
    DOAnchorPosX(*body, show ? 0.0f : kHiddenX, kSlideSeconds);
}

}  // namespace hunt
