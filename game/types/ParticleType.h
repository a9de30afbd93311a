// The particle effects the game plays from its pool.
#pragma once

#include <array>

namespace hunt {

enum class ParticleType { WitchHit = 0, WitchDestruct = 1, FireExplosition = 2, PlayerUpgrade = 3 };

/// Every type in enumeration order (the pool is filled in this order).
inline constexpr std::array<ParticleType, 4> AllParticleTypes{ParticleType::WitchHit, ParticleType::WitchDestruct,
                                                               ParticleType::FireExplosition,
                                                               ParticleType::PlayerUpgrade};

constexpr const char* ToString(ParticleType type) {
    switch (type) {
        case ParticleType::WitchHit: return "WitchHit";
        case ParticleType::WitchDestruct: return "WitchDestruct";
        case ParticleType::FireExplosition: return "FireExplosition";
        case ParticleType::PlayerUpgrade: return "PlayerUpgrade";
    }
    return "?";
}

}  // namespace hunt
