// The HUD list of carried resources with their counters.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"
#include "game/player/ResourceType.h"

namespace hunt {

class InventoryList : public Component {
public:
    /// One tick of the inventory list (subscribers are called one at a time).
    static inline Channel<> UpdatePlayerInventoryAction{"InventoryList.UpdatePlayerInventoryAction"};
    /// Show a change of a resource count.
    static inline Channel<ResourceType, int> ShowResourceMovementAction{"InventoryList.ShowResourceMovementAction"};

    const char* TypeName() const override { return "InventoryList"; }
};

}  // namespace hunt
