// Pools the resources that fly in arcs to their targets (heads to the bag, coins to buyers), and
// plays a flight whenever one of its two channels is raised.
//
// Lifecycle: a scene component with `resourcesStorageSO` set before it wakes (build it inside a
// Scene::BuildScope, or use ResourcesBuilder). Awake creates 20 movers per storage entry under its own
// node; the channels are listened to while it is enabled. Movers are never destroyed by the pool.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/ResourcePoolControllerEvents.h"
#include "game/types/ResourceType.h"

namespace hunt {

class ResourceMover;
class ResourcesStorage;

class ResourcePoolController : public Component, public ResourcePoolControllerEvents {
public:
    /// Movers created per storage entry when the pool wakes.
    static constexpr int kMoversPerEntry = 20;

    const ResourcesStorage* resourcesStorageSO = nullptr;
    /// Every mover ever made, in creation order (lookups take the first free one).
    std::vector<Ref<ResourceMover>> resourceMovers;

    /// A null target is a caller's mistake and plays nothing.
    void PlayResourceMove(Vector3 startPos, Transform* target, ResourceType resourceType,
                          std::function<void()> callback, bool scaleEnd);
    void PlayResourceWithJumpMove(Vector3 startPos, Transform* target, ResourceType resourceType,
                                  std::function<void()> callback, bool scaleEnd, float delayToMove);

    /// The first free mover of that type, or a new one (kept in the pool).
    ResourceMover& GetFreeResource(ResourceType resourceType);
    ResourceMover& CreateNewResource(const Template& moverTemplate, ResourceType resourceType);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ResourcePoolController"; }

private:
    void CreatePool();
    void Play(Vector3 startPos, Transform* target, ResourceType resourceType, std::function<void()> callback,
              bool scaleEnd, bool withJump, float delayToMove);

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
