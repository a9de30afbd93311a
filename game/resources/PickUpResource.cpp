/*
 * Takes a pick-up from placement to collection. Config starts a wobble and a wait routine; the
 * routine opens the object to contact one frame later and, after the delay, tries to collect it
 * itself. Touch and timer both end in PickUp, which deactivates the object, books the count and
 * raises the flight event.
 */
#include "game/resources/PickUpResource.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ResourcesStack.h"
#include "game/resources/ResourcePoolController.h"

namespace hunt {

void PickUpResource::Config(hunt::WorldType _worldType) {
    WorldType = _worldType;
    // The object is reused, so a wait left from an earlier placement must not collect this one too
    // soon.
    StopRoutine(waitRoutine_);
    waitRoutine_ = StartRoutine(WaitForPickUp());

    if (Transform* body = BodyTransform.get()) {
        // Killing the old wobble also resets the body's rotation through its OnKill, so the new
        // shake starts from rest.
        TweenManager::KillTarget(gameObject().scene(), body);
        Ref<Transform> bodyRef(body);
        DOShakeRotation(*body, 0.9f, 15.0f, 10, 90.0f, true).SetLoops(-1, LoopType::Yoyo).OnKill([bodyRef] {
            if (Transform* b = bodyRef.get()) b->localRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        });
    }
    // Relies on the pool having placed the object before Config; Jump returns to this point.
    savePos = transform().position();
}

Routine PickUpResource::WaitForPickUp() {
    canPickUp = false;
    SetTriggerEnabled(false);
    co_await NextFrame();
    canPickUp = true;
    SetTriggerEnabled(true);
    co_await WaitSeconds(kAutoPickUpDelay);
    if (!gameObject().activeInHierarchy() || dependencyContainerSO == nullptr) co_return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    // Checked once: if the hero is in another world at this moment, the pick-up stays until he
    // touches it.
    if (hero != nullptr && hero->CurrencyWorld == WorldType) PickUp(hero->transform());
}

void PickUpResource::PickUp(Transform& pointPickUp) {
    if (!canPickUp) return;
    Destruct();
    // The count is booked through the hero's resource stack; this object only shows the flight.
    if (PlayerController* hero =
            dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
        hero != nullptr && hero->ResourcesStack)
        hero->ResourcesStack->ResourcesStackNotifies.AddNotify(ResourceType, RewardedCount);
    ResourcePoolController::PlayResourceMoveAction.Raise(transform().position(), &pointPickUp, ResourceType,
                                                         std::function<void()>{}, false);
}

void PickUpResource::Jump() {
    if (jumpPlaying) return;
    jumpPlaying = true;
    Transform& self = transform();
    TweenManager::KillTarget(gameObject().scene(), &self);
    // Each hop starts and ends at the saved spot, so repeated hops cannot drift.
    self.SetPosition(savePos);
    Ref<PickUpResource> selfRef(this);
    // The flag is cleared on kill, so a hop cut short also lets the next one start.
    DOJump(self, savePos, 1.0f, 1, 0.3f).OnKill([selfRef] {
        if (PickUpResource* pickUp = selfRef.get()) pickUp->jumpPlaying = false;
    });
}

void PickUpResource::SetTriggerEnabled(bool enabled) {
    if (!Trigger) Trigger = gameObject().GetComponent<SphereCollider>();
    if (SphereCollider* trigger = Trigger.get()) trigger->SetEnabled(enabled);
}

}  // namespace hunt
