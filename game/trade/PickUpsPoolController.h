// Pools the pick-ups that lie on the ground until the hero collects them.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/player/ResourceType.h"
#include "game/player/WorldType.h"

namespace hunt {

class PickUpsPoolController : public Component {
public:
    /// Drop a pick-up: position, Euler angles, resource, value, world.
    static inline Channel<Vector3, Vector3, ResourceType, int, WorldType> CreatePickUpAction{"PickUpsPoolController.CreatePickUpAction"};

    const char* TypeName() const override { return "PickUpsPoolController"; }
};

}  // namespace hunt
