/*
 * Works out the current health and damage of monsters and robbers. The level comes from the player
 * record, the matching curve is evaluated at that level, and the result is cut to a whole number.
 * The GetCurrency methods need the storage connected and then the player loaded; WorldOf asserts
 * both in that order.
 */
#include "game/frame/EnemiesBalance.h"

#include "engine/core/Assert.h"
#include "game/frame/BalanceMath.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

namespace {

PlayerWorld& WorldOf(PlayerStorage* storage) {
    HUNT_ASSERT(storage != nullptr, "EnemiesBalance has no player storage: call GameStorage::ConnectPlayerStorage");
    HUNT_ASSERT(storage->ConcretePlayerData != nullptr,
                "enemy balance asked before the player record was loaded: call PlayerStorage::LoadPlayer first");
    return storage->ConcretePlayerData->PlayerWorld;
}

// Turns the null of GetMonsterBalance into an assert. The reference points into monsterBalances,
// so it holds only while that list is unchanged.
const MonsterBalance& RequireMonster(const EnemiesBalance& balance, ResourceType type) {
    const MonsterBalance* found = balance.GetMonsterBalance(type);
    HUNT_ASSERT(found != nullptr,
                "no monster balance for this head type: add it to monsterBalances in content/balance.json");
    return *found;
}

}  // namespace

int MonsterBalance::GetHealthByLevel(int level) const {
    // The curve may land between whole numbers; the fraction is dropped, not rounded, so 57.9
    // health becomes 57.
    return TruncateToInt(healthCurve.Evaluate(static_cast<float>(level)));
}

int MonsterBalance::GetDamageByLevel(int level) const {
    return TruncateToInt(damageCurve.Evaluate(static_cast<float>(level)));
}

int RobbersBalance::GetHealthByLevel(int level) const {
    return TruncateToInt(healthCurve.Evaluate(static_cast<float>(level)));
}

int RobbersBalance::GetDamageByLevel(int level) const {
    return TruncateToInt(damageCurve.Evaluate(static_cast<float>(level)));
}

const MonsterBalance* EnemiesBalance::GetMonsterBalance(ResourceType _monsterType) const {
    for (const MonsterBalance& balance : monsterBalances) {
        if (balance.Type == _monsterType) {
            return &balance;
        }
    }
    return nullptr;
}

int EnemiesBalance::GetCurrencyMonsterHealth(ResourceType _monsterType) const {
    // The table row is required before the level is asked for, because asking creates a level
    // entry in the player record.
    const MonsterBalance& balance = RequireMonster(*this, _monsterType);
    return balance.GetHealthByLevel(WorldOf(playerStorageSO).GetResourceLevel(_monsterType));
}

int EnemiesBalance::GetCurrencyMonsterDamage(ResourceType _monsterType) const {
    const MonsterBalance& balance = RequireMonster(*this, _monsterType);
    return balance.GetDamageByLevel(WorldOf(playerStorageSO).GetResourceLevel(_monsterType));
}

int EnemiesBalance::GetCurrencyEnemyHealth() const {
    // Robbers have one table and one level for all of them, so no type is needed and no entry is
    // created.
    return robbersBalance.GetHealthByLevel(WorldOf(playerStorageSO).RobbersLevel);
}

int EnemiesBalance::GetCurrencyEnemyDamage() const {
    return robbersBalance.GetDamageByLevel(WorldOf(playerStorageSO).RobbersLevel);
}

}  // namespace hunt
