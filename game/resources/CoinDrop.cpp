/*
 * Borrows a pool node as the end point of a coin's flight, raises the event that plays the flight,
 * and on landing raises the one that creates the pick-up, then frees the node. The node stays busy
 * from before the flight until that callback, so another drop in the meantime gets a different
 * one.
 */
#include "game/resources/CoinDrop.h"

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/events/PickUpsPoolControllerEvents.h"
#include "game/events/ResourcePoolControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/resources/EmptyObjectsPool.h"

namespace hunt {

void CoinDrop::Fly(DependencyContainer* dependencies, const Vector3& from, const Vector3& landing,
                   const Vector3& rotation, int reward, WorldType world) {
    EmptyObjectsPool* pool = dependencies != nullptr ? dependencies->EmptyObjectsPool.get() : nullptr;
    if (pool == nullptr) {
        PickUpsPoolControllerEvents::CreatePickUpAction.Raise(landing, rotation, ResourceType::Coin, reward, world);
        return;
    }
    EmptyObject& node = pool->GetFreeEmptyObject();
    node.SetBusy(true);
    Transform* point = node.Object.get();
    point->SetPosition(landing);
    // The pool's list may grow before the coin lands, so the entry is kept by index.
    const std::size_t index = static_cast<std::size_t>(&node - pool->objectsPool.data());
    // The callback runs after this call has returned, so it looks both up again through Refs:
    // without the node no pick-up is created, and without the pool there is nothing to free.
    Ref<EmptyObjectsPool> poolRef(pool);
    Ref<Transform> pointRef(point);
    ResourcePoolControllerEvents::PlayResourceMoveAction.Raise(
        from, point, ResourceType::Coin, std::function<void()>([poolRef, pointRef, index, rotation, reward, world] {
            if (Transform* landed = pointRef.get()) {
                PickUpsPoolControllerEvents::CreatePickUpAction.Raise(landed->position(), rotation, ResourceType::Coin,
                                                                      reward, world);
            }
            if (EmptyObjectsPool* owner = poolRef.get()) owner->objectsPool[index].SetBusy(false);
        }),
        false);
}

}  // namespace hunt
