// What one kind of trophy head sells for: base price times the monster level, times a multiplier,
// rounded to 5. Plain record inside SellResourcesBalance.
#pragma once

#include "game/types/ResourceType.h"

namespace hunt {

class ResourceSellSet {
public:
    /// The head this set prices.
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    /// Coins per monster level, >= 0.
    int basePrice = 0;
    /// Factor on basePrice * level, >= 0.
    float priceMultiplier = 1.0f;

    /// Round to 5 of (level * basePrice, as integers, then as float) * priceMultiplier.
    int GetPrice(int level) const;
};

}  // namespace hunt
