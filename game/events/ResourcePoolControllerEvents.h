// The global channels of ResourcePoolController, declared below every layer that raises or hears them.
// ResourcePoolController derives from ResourcePoolControllerEvents, so each keeps its name
// (ResourcePoolController::PlayResourceMoveAction).
#pragma once

#include <functional>

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/types/ResourceType.h"

namespace hunt {

class Transform;

struct ResourcePoolControllerEvents {
    /// Fly a resource: start, target node, resource, callback (may be empty), scale at the end.
    static inline Channel<Vector3, Transform*, ResourceType, std::function<void()>, bool> PlayResourceMoveAction{
        "ResourcePoolController.PlayResourceMoveAction"};
    /// The same with a jump and a delay in seconds.
    static inline Channel<Vector3, Transform*, ResourceType, std::function<void()>, bool, float>
        PlayResourceMoveWithJumpAction{"ResourcePoolController.PlayResourceMoveWithJumpAction"};
};

}  // namespace hunt
