// Builds the resource pools of a scene (flying resources, ground pick-ups, resource bodies, empty
// landing nodes) and the game's own templates of the flying, lying and body models.
//
// Lifecycle: call BuildPools once per scene, inside the scene's build scope (it opens its own as
// well, so the pools wake only once their references are set). The storage and the container must
// outlive the scene. The pool objects live as long as the scene.
#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/types/ResourceType.h"

namespace hunt {

class DependencyContainer;
class EmptyObjectsPool;
class PickUpsPoolController;
class ResourcePoolController;
class ResourcesBodyPool;
class ResourcesStorage;

struct TradePools {
    ResourcePoolController* resourcePool = nullptr;
    PickUpsPoolController* pickUpsPool = nullptr;
    ResourcesBodyPool* bodyPool = nullptr;
    EmptyObjectsPool* emptyObjectsPool = nullptr;
};

class ResourcesBuilder {
public:
    /// One object per pool under `parent` (may be null). `resources` null uses
    /// ResourcesBuilder::BuiltInStorage(). Registers the body and empty-node pools in `container`.
    static TradePools BuildPools(Scene& scene, DependencyContainer& container,
                                 const ResourcesStorage* resources = nullptr, Transform* parent = nullptr);

    /// The game's own resources: the renderer's built-in shapes as icons, the models below as the
    /// pools' templates; alive for the whole process.
    static const ResourcesStorage& BuiltInStorage();

    /// A gold disc for coins, a small ball in `color` for heads.
    static Template ResourceMoverTemplate(ResourceType type, Color color);
    static Template ResourceBodyTemplate(ResourceType type, Color color);
    /// Tagged "PickUp", with a sphere trigger of kPickUpRadius metres.
    static Template PickUpResourceTemplate(ResourceType type, Color color);

    static constexpr float kPickUpRadius = 0.6f;
};

}  // namespace hunt
