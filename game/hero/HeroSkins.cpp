/*
 * Shows or hides the hero's level-dependent parts by comparing each one's needed level with the
 * current level of one property. Both events end in ChangedPropertyValue, which reads the level
 * from the player record.
 */
#include "game/hero/HeroSkins.h"

#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

void HeroSkins::ChangedPropertyValue(PlayerPropertyType playerProperty) {
    if (playerProperty != playerPropertyType) return;
    int level = PlayerPropertiesValues::kStartLevel;
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        level = playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(playerPropertyType);
    }
    // At level 3, skins needing 1 and 3 show and one needing 4 is hidden; missing objects are
    // skipped.
    for (const Skin& skin : skins) {
        if (GameObject* object = skin.SkinObject.get()) object->SetActive(level >= skin.NeedLevel);
    }
}

void HeroSkins::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerLoaded(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType playerProperty) { ChangedPropertyValue(playerProperty); });
}

void HeroSkins::OnDisable() { subscriptions_.Clear(); }

}  // namespace hunt
