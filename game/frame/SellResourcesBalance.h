// Head sale prices: one ResourceSellSet per head type. Plain record inside Balance, read-only.
#pragma once

#include <vector>

#include "game/frame/ResourceSellSet.h"

namespace hunt {

class SellResourcesBalance {
public:
    std::vector<ResourceSellSet> resourceSellSets;

    /// The first set of that type, or null.
    const ResourceSellSet* GetSellSet(ResourceType type) const;
    /// The sale price of one head of `type` at monster level `level` (see ResourceSellSet::GetPrice).
    /// The content loader makes sure every head type has a set; asking for another is a bug.
    int GetResourcePrice(ResourceType type, int level) const;
};

}  // namespace hunt
