/*
 * Answers what a hero property is worth by finding its set and evaluating the curve, either at the
 * level held in the player record or at the set's maximum. The current value needs a connected
 * storage with a loaded record, both asserted first; the maximum needs only the set.
 */
#include "game/frame/Balance.h"

#include "engine/core/Assert.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

namespace {

const PlayerPropertySet& RequireSet(const Balance& balance, PlayerPropertyType type) {
    const PlayerPropertySet* set = balance.GetPropertySet(type);
    HUNT_ASSERT(set != nullptr,
                "no property set for this property: add it to playerPropertySets in content/balance.json");
    return *set;
}

}  // namespace

// Linear scan, first match wins. The result points into playerPropertySets, so resizing or
// replacing that vector invalidates it.
const PlayerPropertySet* Balance::GetPropertySet(PlayerPropertyType type) const {
    for (const PlayerPropertySet& set : playerPropertySets) {
        if (set.PlayerPropertyType == type) {
            return &set;
        }
    }
    return nullptr;
}

int Balance::GetCurrencyProprtyValue(PlayerPropertyType type) const {
    HUNT_ASSERT(playerStorageSO != nullptr, "Balance has no player storage: call GameStorage::ConnectPlayerStorage");
    HUNT_ASSERT(playerStorageSO->ConcretePlayerData != nullptr,
                "property value asked before the player record was loaded: call PlayerStorage::LoadPlayer first");
    const int level = playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(type);
    return RequireSet(*this, type).GetValueByLevel(level);
}

int Balance::GetMaxPropertyValue(PlayerPropertyType type) const { return RequireSet(*this, type).GetMaxValue(); }

}  // namespace hunt
