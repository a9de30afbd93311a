// The kinds of point of interest where a hunt's tracks begin. It is the interest point's own
// enumeration (InterestPoint reaches it as InterestPoint::InterestType); it lives here because the
// player record stores it in every task, as the integer value.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class InterestType {
    Cart = 0,
    Chest = 1,
    Animals = 2,
    Bodies = 3,
};

template <>
struct EnumMembers<InterestType> {
    static constexpr std::array<EnumMember<InterestType>, 4> kMembers{{
        {InterestType::Cart, "Cart"},
        {InterestType::Chest, "Chest"},
        {InterestType::Animals, "Animals"},
        {InterestType::Bodies, "Bodies"},
    }};
};

/// Every value in enumeration order (the order task generation draws from).
inline constexpr auto AllInterestTypes = EnumTraits<InterestType>::kValues;

/// The member name ("Chest"); "?" for a value outside the enumeration.
const char* ToString(InterestType type);

}  // namespace hunt
