// The bag on the hero's back that counts the heads carried; the teleport asks it whether the
// accepted tasks still fit before the hero may leave.
//
// Lifecycle: a component on the hero, configured in the editor. It keeps no count of its own:
// every question reads the player record's inventory.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/types/ResourceType.h"

namespace hunt {

class PlayerStorage;

class HeroBag : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    /// Inventory types that count as bag content; the heads unless the editor says otherwise.
    std::vector<ResourceType> resourceTypes{HeadResourceTypes.begin(), HeadResourceTypes.end()};

    /// Sum of Count over the inventory entries of the listed types; 0 without a loaded record.
    int GetResourceInBag() const;

    const char* TypeName() const override { return "HeroBag"; }
};

}  // namespace hunt
