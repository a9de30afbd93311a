// The particle effects the game plays from its pool.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class ParticleType { WitchHit = 0, WitchDestruct = 1, FireExplosition = 2, PlayerUpgrade = 3 };

template <>
struct EnumMembers<ParticleType> {
    static constexpr std::array<EnumMember<ParticleType>, 4> kMembers{{
        {ParticleType::WitchHit, "WitchHit"},
        {ParticleType::WitchDestruct, "WitchDestruct"},
        {ParticleType::FireExplosition, "FireExplosition"},
        {ParticleType::PlayerUpgrade, "PlayerUpgrade"},
    }};
};

/// Every type in enumeration order (the pool is filled in this order).
inline constexpr auto AllParticleTypes = EnumTraits<ParticleType>::kValues;

/// The member name ("WitchHit"); "?" for a value outside the enumeration.
constexpr const char* ToString(ParticleType type) { return EnumTraits<ParticleType>::Name(type); }

}  // namespace hunt
