// The global channels of InventoryList, declared below every layer that raises or hears them.
// InventoryList derives from InventoryListEvents, so each keeps its name (InventoryList::UpdatePlayerInventoryAction).
#pragma once

#include "engine/signal/Channel.h"
#include "game/types/ResourceType.h"

namespace hunt {

struct InventoryListEvents {
    /// One tick of the inventory list (subscribers are called one at a time).
    static inline Channel<> UpdatePlayerInventoryAction{"InventoryList.UpdatePlayerInventoryAction"};
    /// Show a change of a resource count.
    static inline Channel<ResourceType, int> ShowResourceMovementAction{"InventoryList.ShowResourceMovementAction"};
};

}  // namespace hunt
