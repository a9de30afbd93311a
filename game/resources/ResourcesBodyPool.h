// A pool of resource body models (5 per resource type at start), reached through
// DependencyContainer::ResourcesBodyPool.
//
// Lifecycle: a scene component with `resourcesStorageSO` and `dependencyContainerSO` set before it
// wakes. Awake registers the pool, then creates the bodies under its own node, free and inactive.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/types/ResourceType.h"

namespace hunt {

class DependencyContainer;
class ResourceBody;
class ResourcesStorage;

class ResourcesBodyPool : public Component {
public:
    static constexpr int kBodiesPerType = 5;

    const ResourcesStorage* resourcesStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    std::vector<Ref<ResourceBody>> resourceBodies;

    /// The first free body of that type, or a new one (kept in the pool). Still free: the taker
    /// calls ResourceBody::Config.
    ResourceBody& GetFreeBody(ResourceType resourceType);
    ResourceBody& CreateResourceBody(ResourceType resourceType);

    void Awake() override;
    const char* TypeName() const override { return "ResourcesBodyPool"; }
};

}  // namespace hunt
