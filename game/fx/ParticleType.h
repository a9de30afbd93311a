// The particle effects the game plays from its pool.
#pragma once

namespace hunt {

enum class ParticleType { WitchHit = 0, WitchDestruct = 1, FireExplosition = 2, PlayerUpgrade = 3 };

}  // namespace hunt
