// Monster and robber tables, and the lookups that combine them with the levels in the player
// record. Plain record inside Balance, read-only; playerStorageSO is set when the configuration
// is connected to the player storage (GameStorage::ConnectPlayerStorage).
#pragma once

#include <vector>

#include "game/frame/MonsterBalance.h"
#include "game/frame/RobbersBalance.h"

namespace hunt {

class PlayerStorage;

class EnemiesBalance {
public:
    /// Where the monster and robber levels are read.
    PlayerStorage* playerStorageSO = nullptr;
    /// A hunted monster whose species level is above this comes with a helper, >= 0.
    int NeedLevelForHelpers = 4;
    /// One per monster species (the loader makes sure each head type has one).
    std::vector<MonsterBalance> monsterBalances;
    RobbersBalance robbersBalance;

    /// The first balance of that head type, or null.
    const MonsterBalance* GetMonsterBalance(ResourceType _monsterType) const;
    /// Health of the species at the player's level for it; asking creates the level entry (at 2).
    int GetCurrencyMonsterHealth(ResourceType _monsterType) const;
    int GetCurrencyMonsterDamage(ResourceType _monsterType) const;
    /// Robber health and damage at the player's robbers level.
    int GetCurrencyEnemyHealth() const;
    int GetCurrencyEnemyDamage() const;
};

}  // namespace hunt
