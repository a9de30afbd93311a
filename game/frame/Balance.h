// The balance tables: hero property curves and prices, monster and robber tables, head prices,
// and how many tasks the player may hold. Every value is a curve over a level, evaluated at the
// level stored in the player record and truncated toward zero; prices and maxima are rounded to
// multiples of 5 (DependencyContainer::Round).
//
// Plain record inside GameParameters, built from content/balance.json and read-only at run time.
// playerStorageSO is set by GameStorage::ConnectPlayerStorage before any lookup.
#pragma once

#include <vector>

#include "game/frame/EnemiesBalance.h"
#include "game/frame/PlayerPropertySet.h"
#include "game/frame/SellResourcesBalance.h"

namespace hunt {

class PlayerStorage;

class Balance {
public:
    /// Where the player's upgrade levels are read.
    PlayerStorage* playerStorageSO = nullptr;
    /// One per property (the loader makes sure each of the three has one).
    std::vector<PlayerPropertySet> playerPropertySets;
    /// Tasks the player may hold at once, >= 1.
    int MaxTasksCount = 3;
    hunt::EnemiesBalance EnemiesBalance;
    SellResourcesBalance ResourcesBalance;

    /// The first set of that property, or null.
    const PlayerPropertySet* GetPropertySet(PlayerPropertyType type) const;
    /// The property's value at the player's level (attack force, find range in metres, bag size).
    int GetCurrencyProprtyValue(PlayerPropertyType type) const;
    /// The property's value at its last level, rounded to 5.
    int GetMaxPropertyValue(PlayerPropertyType type) const;
};

}  // namespace hunt
