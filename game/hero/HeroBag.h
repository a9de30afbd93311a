// The bag on the hero's back that counts the heads carried.
//
// Lifecycle: a component on the hero. The hero only holds it for the rest of the game; what it
// counts (and the count itself) arrives with the rest of the hero's equipment.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/player/ResourceType.h"

namespace hunt {

class PlayerStorage;

class HeroBag : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    /// Inventory types that count as bag content (the heads).
    std::vector<ResourceType> resourceTypes;

    const char* TypeName() const override { return "HeroBag"; }
};

}  // namespace hunt
