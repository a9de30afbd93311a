// What the player can own: coins and the trophy heads of the four monster species. A species is
// identified by its head type in the balance tables and in the monster levels of the record.
// Stored in the player record as the integer value, so the numbers never change.
#pragma once

#include <array>

namespace hunt {

enum class ResourceType {
    Coin = 0,
    Cyclop_Head = 1,
    Deer_Head = 2,
    Demon_Head = 3,
    Wolf_Head = 4,
};

/// Every value in enumeration order.
inline constexpr std::array<ResourceType, 5> AllResourceTypes{
    ResourceType::Coin, ResourceType::Cyclop_Head, ResourceType::Deer_Head, ResourceType::Demon_Head,
    ResourceType::Wolf_Head};

/// The four head types, in enumeration order (every one a monster species).
inline constexpr std::array<ResourceType, 4> HeadResourceTypes{
    ResourceType::Cyclop_Head, ResourceType::Deer_Head, ResourceType::Demon_Head, ResourceType::Wolf_Head};

/// The member name ("Wolf_Head"); "?" for a value outside the enumeration.
const char* ToString(ResourceType type);

}  // namespace hunt
