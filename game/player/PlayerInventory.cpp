/*
 * Each method works on one unsorted list by linear search. Adding, dropping and counting a single
 * type share GetInventoryItem, so they act on the first entry of a type, while
 * GetResourceCountByTypes walks the whole list itself.
 */
#include "game/player/PlayerInventory.h"

#include <algorithm>

namespace hunt {

void PlayerInventory::AddResource(ResourceType resourceType, int count) {
    if (InventoryItem* item = GetInventoryItem(resourceType)) {
        // Both numbers grow together here, but DropResource lowers Count alone: an entry at Count
        // 1, Total 5 becomes 3 and 7 after adding 2.
        item->Count += count;
        item->Total += count;
    } else {
        inventoryItems.emplace_back(resourceType, count);
    }
}

bool PlayerInventory::DropResource(ResourceType resourceType, int dropCount) {
    InventoryItem* item = GetInventoryItem(resourceType);
    if (item == nullptr) {
        return false;
    }
    // Dropping 5 from a Count of 3 gives max(-2, 0) = 0.
    item->Count = std::max(item->Count - dropCount, 0);
    return true;
}

int PlayerInventory::GetResourceCount(ResourceType resourceType) const {
    const InventoryItem* item = GetInventoryItem(resourceType);
    return item != nullptr ? item->Count : 0;
}

int PlayerInventory::GetResourceCountByTypes(const std::vector<ResourceType>& resourceTypes) const {
    int sum = 0;
    for (const InventoryItem& item : inventoryItems) {
        if (std::find(resourceTypes.begin(), resourceTypes.end(), item.ResourceType) != resourceTypes.end()) {
            sum += item.Count;
        }
    }
    return sum;
}

InventoryItem* PlayerInventory::GetInventoryItem(ResourceType _resource) {
    for (InventoryItem& item : inventoryItems) {
        if (item.ResourceType == _resource) {
            return &item;
        }
    }
    return nullptr;
}

const InventoryItem* PlayerInventory::GetInventoryItem(ResourceType _resource) const {
    // The shared scan only reads, so lifting const here changes nothing, and the result is const
    // again for the caller.
    return const_cast<PlayerInventory*>(this)->GetInventoryItem(_resource);
}

}  // namespace hunt
