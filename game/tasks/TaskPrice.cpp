/*
 * Prices a species' head one level above the player's current level for it: at level 2, the lookup
 * asks for level 3.
 */
#include "game/tasks/TaskPrice.h"

#include "game/frame/GameStorage.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

ResourceType TaskPrice::HeadOf(MonsterType type) { return hunt::HeadOf(type); }

int TaskPrice::NextHeadPrice(PlayerStorage* playerStorage, const GameStorage* gameStorage, MonsterType type) {
    if (playerStorage == nullptr || playerStorage->ConcretePlayerData == nullptr || gameStorage == nullptr) return 0;
    const ResourceType head = HeadOf(type);
    const int level = playerStorage->ConcretePlayerData->PlayerWorld.GetResourceLevel(head);
    const SellResourcesBalance& prices = gameStorage->gameParameters.Balance.ResourcesBalance;
    // A head that has no sell set is worth 0 and never reaches the price lookup.
    if (prices.GetSellSet(head) == nullptr) return 0;
    return prices.GetResourcePrice(head, level + 1);
}

}  // namespace hunt
