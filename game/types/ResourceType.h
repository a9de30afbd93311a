// What the player can own: coins and the trophy heads of the four monster species. A species is
// identified by its head type in the balance tables and in the monster levels of the record.
// Stored in the player record as the integer value, so the numbers never change.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class ResourceType {
    Coin = 0,
    Cyclop_Head = 1,
    Deer_Head = 2,
    Demon_Head = 3,
    Wolf_Head = 4,
};

template <>
struct EnumMembers<ResourceType> {
    static constexpr std::array<EnumMember<ResourceType>, 5> kMembers{{
        {ResourceType::Coin, "Coin"},
        {ResourceType::Cyclop_Head, "Cyclop_Head"},
        {ResourceType::Deer_Head, "Deer_Head"},
        {ResourceType::Demon_Head, "Demon_Head"},
        {ResourceType::Wolf_Head, "Wolf_Head"},
    }};
};

/// Every value in enumeration order.
inline constexpr auto AllResourceTypes = EnumTraits<ResourceType>::kValues;

/// The four head types, in enumeration order (every one a monster species).
inline constexpr std::array<ResourceType, 4> HeadResourceTypes{ResourceType::Cyclop_Head, ResourceType::Deer_Head,
                                                               ResourceType::Demon_Head, ResourceType::Wolf_Head};

/// The member name ("Wolf_Head"); "?" for a value outside the enumeration.
const char* ToString(ResourceType type);

}  // namespace hunt
