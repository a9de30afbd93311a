/*
 * Turns requests to fly a resource into work for a reused mover. Waking fills the pool from the
 * storage's entries. After that a raised channel or a direct call to either public play method
 * ends in Play, which takes a free mover of the right type, places it and hands it the flight.
 * When no mover of that type is free the pool grows by one, so a request does not wait for an
 * earlier flight to end.
 */
#include "game/resources/ResourcePoolController.h"

#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/frame/ResourcesStorage.h"
#include "game/resources/ResourceMover.h"

namespace hunt {

void ResourcePoolController::Awake() {
    HUNT_ASSERT(resourcesStorageSO != nullptr, "set ResourcePoolController::resourcesStorageSO before the pool wakes");
    CreatePool();
}

void ResourcePoolController::OnEnable() {
    subscriptions_.Add(PlayResourceMoveAction,
                       [this](Vector3 start, Transform* target, ResourceType type, std::function<void()> callback,
                              bool scaleEnd) { PlayResourceMove(start, target, type, std::move(callback), scaleEnd); });
    subscriptions_.Add(
        PlayResourceMoveWithJumpAction,
        [this](Vector3 start, Transform* target, ResourceType type, std::function<void()> callback, bool scaleEnd,
               float delay) { PlayResourceWithJumpMove(start, target, type, std::move(callback), scaleEnd, delay); });
}

// Drops both handlers, so a raise while disabled starts no flight. It also keeps the next OnEnable
// from adding a second pair, which would play each request twice.
void ResourcePoolController::OnDisable() { subscriptions_.Clear(); }

// The count is per entry, not per pool: the five entries of the built-in storage give 5 x 20 = 100
// movers.
void ResourcePoolController::CreatePool() {
    for (const Resource& entry : resourcesStorageSO->Resources.ResourcesList()) {
        for (int i = 0; i < kMoversPerEntry; ++i) CreateNewResource(entry.ResourceMoverTemplate, entry.ResourceType);
    }
}

void ResourcePoolController::PlayResourceMove(Vector3 startPos, Transform* target, ResourceType resourceType,
                                              std::function<void()> callback, bool scaleEnd) {
    Play(startPos, target, resourceType, std::move(callback), scaleEnd, false, 0.0f);
}

void ResourcePoolController::PlayResourceWithJumpMove(Vector3 startPos, Transform* target, ResourceType resourceType,
                                                      std::function<void()> callback, bool scaleEnd,
                                                      float delayToMove) {
    Play(startPos, target, resourceType, std::move(callback), scaleEnd, true, delayToMove);
}

void ResourcePoolController::Play(Vector3 startPos, Transform* target, ResourceType resourceType,
                                  std::function<void()> callback, bool scaleEnd, bool withJump, float delayToMove) {
    HUNT_ASSERT(target != nullptr, "pass the node the resource should fly to");
    if (target == nullptr) return;
    ResourceMover& mover = GetFreeResource(resourceType);
    // The mover is put at the start before Config runs, so the flight is set up on a mover that
    // already stands where it begins.
    mover.transform().SetPosition(startPos);
    mover.Config(*target, std::move(callback), scaleEnd, withJump, delayToMove);
}

ResourceMover& ResourcePoolController::GetFreeResource(ResourceType resourceType) {
    // A Ref may give null, so that is checked before the mover is read. With all 20 coin movers
    // busy the scan finds nothing, and the 21st made below stays in the list for later requests.
    for (const Ref<ResourceMover>& ref : resourceMovers) {
        ResourceMover* mover = ref.get();
        if (mover != nullptr && !mover->IsBusy && mover->ResourceType == resourceType) return *mover;
    }
    const Resource* entry = resourcesStorageSO->Resources.GetResource(resourceType);
    HUNT_ASSERT(entry != nullptr, "give ResourcesStorage an entry for every ResourceType");
    return CreateNewResource(entry->ResourceMoverTemplate, resourceType);
}

ResourceMover& ResourcePoolController::CreateNewResource(const Template& moverTemplate, ResourceType resourceType) {
    GameObject& object = moverTemplate.Instantiate(gameObject().scene(), &transform());
    ResourceMover* mover = object.GetComponent<ResourceMover>();
    HUNT_ASSERT(mover != nullptr, "put a ResourceMover on the root of every ResourceMoverTemplate");
    // GetFreeResource matches on this field, so the requested type replaces whatever the template
    // set.
    mover->ResourceType = resourceType;
    mover->Reserve();
    resourceMovers.emplace_back(mover);
    // Refers to the component, not to the vector's slot, so later growth of the list leaves it
    // valid.
    return *mover;
}

}  // namespace hunt
