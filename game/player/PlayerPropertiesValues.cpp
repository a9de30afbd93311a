/*
 * Keeps the hero property levels in a short list searched from the front. Reading and upgrading
 * both stop at the first match, so they agree even if a stored list repeats a type.
 */
#include "game/player/PlayerPropertiesValues.h"

namespace hunt {

PlayerPropertiesValues::PlayerPropertiesValues() {
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        playerPropertyValues.emplace_back(type, kStartLevel);
    }
}

int PlayerPropertiesValues::GetPropertyLevel(PlayerPropertyType propertyType) const {
    for (const PlayerPropertyValue& value : playerPropertyValues) {
        if (value.PlayerPropertyType == propertyType) {
            return value.Level;
        }
    }
    return kStartLevel;
}

void PlayerPropertiesValues::UpgradeProperty(PlayerPropertyType propertyType, int level) {
    for (PlayerPropertyValue& value : playerPropertyValues) {
        if (value.PlayerPropertyType == propertyType) {
            value.SetLevel(level);
            return;
        }
    }
    // Without this append, upgrading a type the list lacks would be lost and GetPropertyLevel
    // would go on answering kStartLevel.
    playerPropertyValues.emplace_back(propertyType, level);
}

}  // namespace hunt
