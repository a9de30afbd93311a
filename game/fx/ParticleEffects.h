// The look of the game's particle effects, built in code: small bright hit sparks, a grey puff when
// something breaks apart, a fiery burst, and golden sparkles rising around the hero on an upgrade.
//
// Plain functions: each call returns fresh templates; the ParticleController copies them into its
// pool. Every effect is a one-shot (no loop, no stop action: pooled effects are reused, never
// destroyed) simulated in world space, so a reused effect can move while its old particles fade.
#pragma once

#include <vector>

#include "game/fx/ParticleController.h"

namespace hunt {

class ParticleEffects {
public:
    /// One template per ParticleType, in enumeration order.
    static std::vector<ParticleTemplate> Templates();
    static ParticleTemplate Make(ParticleType type);
};

}  // namespace hunt
