// One entry of the player's inventory: how many of one resource the player holds now, how many
// were ever gained, and, for heads, the summed sale value of the heads held (buyers pay the
// average of it per head).
//
// Plain stored record, owned by PlayerInventory's list.
#pragma once

#include "game/types/ResourceType.h"

namespace hunt {

class InventoryItem {
public:
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    /// Held now. DropResource never takes it below 0; a negative add can.
    int Count = 0;
    /// Ever added, starting with the first amount; DropResource never lowers it.
    int Total = 0;
    /// Heads: summed sale value of the heads held, in coins. 0 for coins.
    int TotalPrice = 0;

    /// What reading a stored entry starts from.
    InventoryItem() = default;
    InventoryItem(hunt::ResourceType resourceType, int count)
        : ResourceType(resourceType), Count(count), Total(count) {}

    /// Adds the (possibly negative) amount to TotalPrice.
    void AddPrice(int _additionalPrice) { TotalPrice += _additionalPrice; }

    bool operator==(const InventoryItem&) const = default;
};

}  // namespace hunt
