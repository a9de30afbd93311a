// Pools the pick-ups that lie on the ground until the hero collects them, and places one whenever
// CreatePickUpAction is raised.
//
// Lifecycle: a scene component with `resourcesStorageSO` set before it wakes (build it inside a
// Scene::BuildScope, or use ResourcesBuilder). Awake creates 10 pick-ups per resource type under its
// own node, inactive; the channel is listened to while it is enabled. A pick-up is free while it
// is inactive; nothing is destroyed by the pool.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/PickUpsPoolControllerEvents.h"
#include "game/types/ResourceType.h"
#include "game/types/WorldType.h"

namespace hunt {

class DependencyContainer;
class PickUpResource;
class ResourcesStorage;

class PickUpsPoolController : public Component, public PickUpsPoolControllerEvents {
public:
    static constexpr int kPickUpsPerType = 10;

    const ResourcesStorage* resourcesStorageSO = nullptr;
    /// Handed to every pick-up the pool creates, so it can find the hero. May be null (then a
    /// pick-up is only collected by contact).
    DependencyContainer* dependencyContainerSO = nullptr;
    std::vector<Ref<PickUpResource>> pickUpResourcesPool;

    /// `pos` world metres, `eulerRot` world Euler degrees, `_rewardCount` >= 0.
    void CreatePickUp(Vector3 pos, Vector3 eulerRot, ResourceType resourceType, int _rewardCount, WorldType _worldType);
    /// The first inactive pick-up of that type, or a new one (kept in the pool).
    PickUpResource& GetFreePickUp(ResourceType resourceType);
    PickUpResource& CreateNewPickUp(ResourceType resourceType);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "PickUpsPoolController"; }

private:
    void InitPool();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
