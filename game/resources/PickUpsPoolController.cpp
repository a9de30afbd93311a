/*
 * Builds a stock of inactive pick-ups for each resource type on waking and, for each create event
 * heard while enabled, takes a free one of the right type, gives it its count and place, and
 * starts it. The active state is the busy mark, so a pick-up returns to the stock just by
 * deactivating itself.
 */
#include "game/resources/PickUpsPoolController.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/frame/ResourcesStorage.h"
#include "game/resources/PickUpResource.h"

namespace hunt {

void PickUpsPoolController::Awake() {
    HUNT_ASSERT(resourcesStorageSO != nullptr, "set PickUpsPoolController::resourcesStorageSO before the pool wakes");
    InitPool();
}

void PickUpsPoolController::OnEnable() {
    subscriptions_.Add(CreatePickUpAction, [this](Vector3 pos, Vector3 euler, ResourceType type, int count,
                                                  WorldType world) { CreatePickUp(pos, euler, type, count, world); });
}

void PickUpsPoolController::OnDisable() { subscriptions_.Clear(); }

void PickUpsPoolController::InitPool() {
    for (ResourceType type : AllResourceTypes) {
        for (int i = 0; i < kPickUpsPerType; ++i) CreateNewPickUp(type);
    }
}

void PickUpsPoolController::CreatePickUp(Vector3 pos, Vector3 eulerRot, ResourceType resourceType, int _rewardCount,
                                         WorldType _worldType) {
    PickUpResource& pickUp = GetFreePickUp(resourceType);
    pickUp.RewardedCount = _rewardCount;
    // Activated and placed before Config, which saves the position for later hops and starts a
    // routine that ends when the object is deactivated.
    pickUp.gameObject().SetActive(true);
    pickUp.transform().SetPosition(pos);
    pickUp.transform().SetEulerAngles(eulerRot);
    pickUp.Config(_worldType);
}

PickUpResource& PickUpsPoolController::GetFreePickUp(ResourceType resourceType) {
    for (const Ref<PickUpResource>& ref : pickUpResourcesPool) {
        PickUpResource* pickUp = ref.get();
        // The type must match too: with 10 coins lying on the ground, an eleventh coin makes a new
        // object even if pick-ups of other types are free.
        if (pickUp != nullptr && !pickUp->IsBusy() && pickUp->ResourceType == resourceType) return *pickUp;
    }
    return CreateNewPickUp(resourceType);
}

PickUpResource& PickUpsPoolController::CreateNewPickUp(ResourceType resourceType) {
    const Resource* entry = resourcesStorageSO->Resources.GetResource(resourceType);
    HUNT_ASSERT(entry != nullptr, "give ResourcesStorage an entry for every ResourceType");
    GameObject& object = entry->PickUpResourceTemplate.Instantiate(gameObject().scene(), &transform());
    PickUpResource* pickUp = object.GetComponent<PickUpResource>();
    HUNT_ASSERT(pickUp != nullptr, "put a PickUpResource on the root of every PickUpResourceTemplate");
    pickUp->ResourceType = resourceType;
    // Without a container here, the new object keeps whatever its template holds.
    if (dependencyContainerSO != nullptr) pickUp->dependencyContainerSO = dependencyContainerSO;
    // An instance left active would count as busy and not be handed out.
    pickUp->Destruct();
    pickUpResourcesPool.emplace_back(pickUp);
    return *pickUp;
}

}  // namespace hunt
