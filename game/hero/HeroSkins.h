// The hero's body parts that appear as one property's level grows (a bigger bag, armour pieces):
// every skin whose level is reached is shown, so several can show at once.
//
// Lifecycle: a component on the hero's model, configured in the editor. While enabled it listens
// to the loaded record (GameManager::PlayerLoadedAction) and to bought levels
// (UIUpgradeBuild::OnUpgradePlayerPropertyAction); between those moments the skins do not change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class PlayerStorage;

class HeroSkins : public Component {
public:
    struct Skin {
        int NeedLevel = 1;  ///< level of `playerPropertyType` from which the object shows
        Ref<GameObject> SkinObject;
    };

    /// The level is read here; without a loaded record the first level is assumed.
    PlayerStorage* playerStorageSO = nullptr;
    /// The property whose level drives the skins.
    PlayerPropertyType playerPropertyType = PlayerPropertyType::AttackForce;
    std::vector<Skin> skins;

    /// Shows each skin reached by the level of `playerProperty`, hides the others; a change of
    /// another property leaves the skins alone.
    void ChangedPropertyValue(PlayerPropertyType playerProperty);
    void PlayerLoaded() { ChangedPropertyValue(playerPropertyType); }

    void OnEnable() override;
    void OnDisable() override;

    const char* TypeName() const override { return "HeroSkins"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
