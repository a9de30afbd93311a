#include "game/hero/HeroSkins.h"

#include "game/frame/GameManager.h"
#include "game/player/PlayerStorage.h"
#include "game/events/UIUpgradeBuildEvents.h"

namespace hunt {

void HeroSkins::ChangedPropertyValue(PlayerPropertyType playerProperty) {
    if (playerProperty != playerPropertyType) return;
    int level = PlayerPropertiesValues::kStartLevel;
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        level = playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(playerPropertyType);
    }
    for (const Skin& skin : skins) {
        if (GameObject* object = skin.SkinObject.get()) object->SetActive(level >= skin.NeedLevel);
    }
}

void HeroSkins::OnEnable() {
    GameManager::PlayerLoadedAction.Subscribe(this, [this] { PlayerLoaded(); });
    UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction.Subscribe(
        this, [this](PlayerPropertyType playerProperty) { ChangedPropertyValue(playerProperty); });
}

void HeroSkins::OnDisable() {
    GameManager::PlayerLoadedAction.UnsubscribeAll(this);
    UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction.UnsubscribeAll(this);
}

}  // namespace hunt
