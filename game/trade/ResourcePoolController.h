// Pools the resources that fly in arcs to their targets (heads to the bag, coins to buyers).
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include <functional>
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/player/ResourceType.h"

namespace hunt {

class ResourcePoolController : public Component {
public:
    /// Fly a resource: start, target node, resource, callback (may be empty), scale at the end.
    static inline Channel<Vector3, Transform*, ResourceType, std::function<void()>, bool> PlayResourceMoveAction{"ResourcePoolController.PlayResourceMoveAction"};
    /// The same with a jump and a delay in seconds.
    static inline Channel<Vector3, Transform*, ResourceType, std::function<void()>, bool, float> PlayResourceMoveWithJumpAction{"ResourcePoolController.PlayResourceMoveWithJumpAction"};

    const char* TypeName() const override { return "ResourcePoolController"; }
};

}  // namespace hunt
