// Plays particle effects by type from a warmed-up pool.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/fx/ParticleType.h"

namespace hunt {

class ParticleController : public Component {
public:
    /// Play at a point.
    static inline Channel<Vector3, ParticleType> PlayParticleAction{"ParticleController.PlayParticleAction"};
    /// Play at a point with Euler angles.
    static inline Channel<Vector3, Vector3, ParticleType> PlayParticleRotationAction{"ParticleController.PlayParticleRotationAction"};
    /// Play at a point tinted with a colour.
    static inline Channel<Vector3, ParticleType, Color> PlayParticleWitColorAction{"ParticleController.PlayParticleWitColorAction"};

    const char* TypeName() const override { return "ParticleController"; }
};

}  // namespace hunt
