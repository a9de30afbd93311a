// Steers the hero: movement under the joystick, moves between places, health and death.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/player/WorldType.h"

namespace hunt {

class PlayerController : public Component {
public:
    /// The hero's world changed (hub, a location, the tutorial).
    static inline Channel<WorldType> ChangedWorldAction{"PlayerController.ChangedWorldAction"};

    const char* TypeName() const override { return "PlayerController"; }
};

}  // namespace hunt
