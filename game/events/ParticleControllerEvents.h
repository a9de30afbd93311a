// The global channels of ParticleController, declared below every layer that raises or hears them.
// ParticleController derives from ParticleControllerEvents, so each keeps its name
// (ParticleController::PlayParticleAction).
#pragma once

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/types/ParticleType.h"

namespace hunt {

struct ParticleControllerEvents {
    /// Play at a point.
    static inline Channel<Vector3, ParticleType> PlayParticleAction{"ParticleController.PlayParticleAction"};
    /// Play at a point with Euler angles.
    static inline Channel<Vector3, Vector3, ParticleType> PlayParticleRotationAction{
        "ParticleController.PlayParticleRotationAction"};
    /// Play at a point tinted with a colour.
    static inline Channel<Vector3, ParticleType, Color> PlayParticleWitColorAction{
        "ParticleController.PlayParticleWitColorAction"};
};

}  // namespace hunt
