// The three hero properties bought at the smithy; each has an upgrade level in the player record
// and a balance curve that turns the level into a value. Stored as the integer value.
#pragma once

#include <array>

namespace hunt {

enum class PlayerPropertyType {
    AttackForce = 0,
    FindRange = 1,
    BagSize = 2,
};

/// Every value in enumeration order.
inline constexpr std::array<PlayerPropertyType, 3> AllPlayerPropertyTypes{
    PlayerPropertyType::AttackForce, PlayerPropertyType::FindRange, PlayerPropertyType::BagSize};

/// The member name ("BagSize"); "?" for a value outside the enumeration.
const char* ToString(PlayerPropertyType type);

}  // namespace hunt
