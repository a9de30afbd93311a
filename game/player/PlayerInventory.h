// What the player owns: coins and trophy heads, one entry per ResourceType in the order each type
// was first added. Entries are never removed one by one, only all at once by Clear, so an entry
// dropped to 0 keeps its place.
//
// Plain stored record inside PlayerData. Raises no channel; the displays refresh through their own.
// Pointers from GetInventoryItem stay valid until a new type is added or the list is cleared.
#pragma once

#include <vector>

#include "game/player/InventoryItem.h"

namespace hunt {

class PlayerInventory {
public:
    std::vector<InventoryItem> inventoryItems;

    /// Adds `count` (any value, applied unchanged) to the entry's Count and Total, creating the
    /// entry when missing.
    void AddResource(ResourceType resourceType, int count);
    /// False when the type was never held. Otherwise Count drops by dropCount but not below 0,
    /// Total stays, and the answer is true even when fewer were held.
    bool DropResource(ResourceType resourceType, int dropCount);
    /// The entry's Count, 0 without an entry.
    int GetResourceCount(ResourceType resourceType) const;
    /// Sum of Count over the entries whose type is listed (each entry once, however often listed).
    int GetResourceCountByTypes(const std::vector<ResourceType>& resourceTypes) const;
    /// The entry of that type, or null.
    InventoryItem* GetInventoryItem(ResourceType _resource);
    const InventoryItem* GetInventoryItem(ResourceType _resource) const;
    /// Removes every entry.
    void Clear() { inventoryItems.clear(); }

    bool operator==(const PlayerInventory&) const = default;
};

}  // namespace hunt
