// The places the hero can be: the hub village, the four hunting locations and the location of the
// guided first hunt. Stored in the player record as the integer value.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class WorldType {
    Hub = 0,
    Level_01 = 1,
    Level_02 = 2,
    Level_03 = 3,
    Level_04 = 4,
    Tutorial = 5,
};

template <>
struct EnumMembers<WorldType> {
    static constexpr std::array<EnumMember<WorldType>, 6> kMembers{{
        {WorldType::Hub, "Hub"},
        {WorldType::Level_01, "Level_01"},
        {WorldType::Level_02, "Level_02"},
        {WorldType::Level_03, "Level_03"},
        {WorldType::Level_04, "Level_04"},
        {WorldType::Tutorial, "Tutorial"},
    }};
};

/// Every value in enumeration order.
inline constexpr auto AllWorldTypes = EnumTraits<WorldType>::kValues;

/// The member name ("Level_02"); "?" for a value outside the enumeration.
const char* ToString(WorldType type);

}  // namespace hunt
