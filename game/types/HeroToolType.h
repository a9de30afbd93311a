// What the hero holds in hand: nothing, a sword, or the track tool used while following tracks.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class HeroToolType { None = 0, Sword = 1, Dandruff = 2 };

template <>
struct EnumMembers<HeroToolType> {
    static constexpr std::array<EnumMember<HeroToolType>, 3> kMembers{{
        {HeroToolType::None, "None"},
        {HeroToolType::Sword, "Sword"},
        {HeroToolType::Dandruff, "Dandruff"},
    }};
};

}  // namespace hunt
