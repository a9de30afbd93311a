/*
 * Looks up a property's next price in the balance and compares it with the coins held.
 */
#include "game/ui/PageNotifields.h"

#include "game/frame/GameStorage.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

int PageNotifields::PropertyPrice(PlayerPropertyType p) const {
    if (gameStorageSO == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return 0;
    const PlayerPropertySet* set = gameStorageSO->GameParameters().Balance.GetPropertySet(p);
    if (set == nullptr) return 0;
    // The price is asked for the level being bought: a property at level 3 gives GetPrice(4).
    return set->GetPrice(playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(p) + 1);
}

bool PageNotifields::CanPay(PlayerPropertyType p) const {
    if (gameStorageSO == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return false;
    // PropertyPrice gives 0 for a missing row, which zero coins would cover, so that case is
    // refused here.
    if (gameStorageSO->GameParameters().Balance.GetPropertySet(p) == nullptr) return false;
    return playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin) >=
           PropertyPrice(p);
}

}  // namespace hunt
