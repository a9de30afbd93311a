/*
 * Prices a head in two steps: find the set for its type, then let that set apply its formula to
 * the level.
 */
#include "game/frame/SellResourcesBalance.h"

#include "engine/core/Assert.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

int ResourceSellSet::GetPrice(int level) const {
    // In this order on purpose: an integer product, then a float one, then rounded.
    const float product = static_cast<float>(level * basePrice);
    // For level 3, basePrice 7 and multiplier 1.5 the product is 21, then 31.5, which rounds to
    // 30.
    return DependencyContainer::Round(product * priceMultiplier);
}

const ResourceSellSet* SellResourcesBalance::GetSellSet(ResourceType type) const {
    for (const ResourceSellSet& set : resourceSellSets) {
        if (set.ResourceType == type) {
            return &set;
        }
    }
    return nullptr;
}

int SellResourcesBalance::GetResourcePrice(ResourceType type, int level) const {
    const ResourceSellSet* set = GetSellSet(type);
    // GetSellSet returns null for an unlisted type, and the next statement dereferences the
    // result.
    HUNT_ASSERT(set != nullptr,
                "no sale set for this resource type: add it to resourceSellSets in content/balance.json");
    return set->GetPrice(level);
}

}  // namespace hunt
