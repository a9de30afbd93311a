// The three hero properties bought at the smithy; each has an upgrade level in the player record
// and a balance curve that turns the level into a value. Stored as the integer value.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class PlayerPropertyType {
    AttackForce = 0,
    FindRange = 1,
    BagSize = 2,
};

template <>
struct EnumMembers<PlayerPropertyType> {
    static constexpr std::array<EnumMember<PlayerPropertyType>, 3> kMembers{{
        {PlayerPropertyType::AttackForce, "AttackForce"},
        {PlayerPropertyType::FindRange, "FindRange"},
        {PlayerPropertyType::BagSize, "BagSize"},
    }};
};

/// Every value in enumeration order.
inline constexpr auto AllPlayerPropertyTypes = EnumTraits<PlayerPropertyType>::kValues;

/// The member name ("BagSize"); "?" for a value outside the enumeration.
const char* ToString(PlayerPropertyType type);

}  // namespace hunt
