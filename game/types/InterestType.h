// The kinds of point of interest where a hunt's tracks begin. It is the interest point's own
// enumeration (InterestPoint reaches it as InterestPoint::InterestType); it lives here because the
// player record stores it in every task, as the integer value.
#pragma once

#include <array>

namespace hunt {

enum class InterestType {
    Cart = 0,
    Chest = 1,
    Animals = 2,
    Bodies = 3,
};

/// Every value in enumeration order (the order task generation draws from).
inline constexpr std::array<InterestType, 4> AllInterestTypes{InterestType::Cart, InterestType::Chest,
                                                               InterestType::Animals, InterestType::Bodies};

/// The member name ("Chest"); "?" for a value outside the enumeration.
const char* ToString(InterestType type);

}  // namespace hunt
