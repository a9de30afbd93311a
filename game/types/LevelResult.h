// How a hunt ended: the hero came home with the heads, or died.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class LevelResult { Win = 0, Lose = 1 };

template <>
struct EnumMembers<LevelResult> {
    static constexpr std::array<EnumMember<LevelResult>, 2> kMembers{{
        {LevelResult::Win, "Win"},
        {LevelResult::Lose, "Lose"},
    }};
};

}  // namespace hunt
