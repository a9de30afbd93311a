/*
 * Answers how full the bag is by asking the loaded record's inventory to count the listed resource
 * types.
 */
#include "game/hero/HeroBag.h"

#include "game/player/PlayerStorage.h"

namespace hunt {

int HeroBag::GetResourceInBag() const {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return 0;
    return playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCountByTypes(resourceTypes);
}

}  // namespace hunt
