// The global channels of PickUpsPoolController, declared below every layer that raises or hears them.
// PickUpsPoolController derives from PickUpsPoolControllerEvents, so each keeps its name
// (PickUpsPoolController::CreatePickUpAction).
#pragma once

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/types/ResourceType.h"
#include "game/types/WorldType.h"

namespace hunt {

struct PickUpsPoolControllerEvents {
    /// Drop a pick-up: position, Euler angles, resource, value, world.
    static inline Channel<Vector3, Vector3, ResourceType, int, WorldType> CreatePickUpAction{
        "PickUpsPoolController.CreatePickUpAction"};
};

}  // namespace hunt
