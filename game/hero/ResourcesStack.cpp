/*
 * Books rested notices into the inventory from a polling coroutine that the notice list's own
 * events start and stop. Each pass hands at most one notice to Book, which credits the player,
 * removes the notice and raises the marker. Removing the last one raises the completion event, so
 * CompletedNotify stops the coroutine from inside its own Book call.
 */
#include "game/hero/ResourcesStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/HitPointController.h"
#include "game/frame/ResourcesStorage.h"
#include "game/frame/VibrationController.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

void ResourcesStack::OnEnable() {
    subscriptions_.Add(ResourcesStackNotifies.AddedNotifyAction, [this] { AddedNotify(); });
    subscriptions_.Add(ResourcesStackNotifies.CompletedNotifyAction, [this] { CompletedNotify(); });
}

void ResourcesStack::OnDisable() { subscriptions_.Clear(); }

void ResourcesStack::AddedNotify() {
    // Without this stop, each addition would leave another poller running beside the new one.
    StopRoutine(notifyRoutine_);
    notifyRoutine_ = StartRoutine(NotifyChecker());
}

void ResourcesStack::CompletedNotify() { StopRoutine(notifyRoutine_); }

Routine ResourcesStack::NotifyChecker() {
    co_await WaitSeconds(checkDelayNotify);
    while (true) {
        if (StackNotify* ready = ResourcesStackNotifies.GetCompletedNotify()) {
            // Copied: removing the notice frees it, and the marker still needs its count.
            const StackNotify booked = *ready;
            Book(booked);
        }
        // Booking the last notice stopped this routine; it ends at the wait below.
        if (ResourcesStackNotifies.GetCompletedNotify() != nullptr) {
            // With another notice ready, the two waits add up to three intervals, 0.9 s at the
            // default 0.3, which spaces the markers apart.
            co_await WaitSeconds(2.0f * checkDelayNotify);
        }
        co_await WaitSeconds(checkDelayNotify);
    }
}

void ResourcesStack::Book(const StackNotify& notify) {
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        playerStorageSO->ConcretePlayerData->PlayerInventory.AddResource(notify.ResourceType, notify.Count);
        VibrationController::Vibrate(kBookVibrationMilliseconds);
    }
    // Done even when nothing was credited: a notice left in the list would be found ready again on
    // later passes.
    ResourcesStackNotifies.RemoveNotify(notify.ResourceType);
    Sprite icon;
    if (resourcesStorageSO != nullptr) {
        if (const Resource* resource = resourcesStorageSO->Resources.GetResource(notify.ResourceType)) {
            icon = resource->Icon;
        }
    }
    HitPointController::PlayHitPointAction.Raise(transform().position() + Vector3(0.0f, kMarkerHeight, 0.0f),
                                                 notify.Count, Color::white(), icon, 1.0f);
}

}  // namespace hunt
