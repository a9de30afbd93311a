// The weapons and the track tool the hero carries: every tool set hangs its current tool on the
// hero's back, except the one in hand. Which tool of a set is current follows the AttackForce level.
//
// Lifecycle: a component on the hero's model, configured in the editor (`toolSets`). ChangeTools
// and ShowTrail are what the hero controller and combat call. While enabled it listens to the
// loaded record (GameManager::PlayerLoadedAction) and to bought levels
// (UIUpgradeBuild::OnUpgradePlayerPropertyAction), so the back always shows the current level's tools.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/HeroToolType.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/SwordType.h"

namespace hunt {

class PlayerStorage;

class HeroTools : public Component {
public:
    /// Which kind of sword: against robbers or against monsters.
    using SwordType = hunt::SwordType;

    /// One tool of a set; any object may be missing.
    struct Tool {
        int NeedLevel = 1;  ///< AttackForce level from which this tool is used
        Ref<GameObject> ObjectInHand;
        Ref<GameObject> ObjectInSpine;
        Ref<GameObject> TrailObject;
    };

    struct ToolSet {
        hunt::HeroToolType HeroToolType = hunt::HeroToolType::None;
        hunt::HeroTools::SwordType SwordType = hunt::HeroTools::SwordType::None;
        /// Tried in list order: the first one the level reaches is the set's current tool.
        std::vector<Tool> ToolObjects;
    };

    /// The AttackForce level is read here; without a loaded record the first level is assumed.
    PlayerStorage* playerStorageSO = nullptr;
    std::vector<ToolSet> toolSets;

    hunt::HeroToolType CurrencyToolType() const { return currencyToolType_; }

    /// Puts every set's current tool on the back, then takes the current tool of the set of
    /// (`heroToolType`, `swordType`) in hand, if there is such a set. (None, None) empties the hands.
    void ChangeTools(hunt::HeroToolType heroToolType, SwordType swordType);
    /// Shows or hides the swing trail of every tool.
    void ShowTrail(bool show);
    /// A bought AttackForce level puts every tool on the back at the new level; other properties
    /// do not change the tools.
    void UpgradePlayerProperty(PlayerPropertyType propertyType);
    /// The loaded record's AttackForce level decides the tools.
    void PlayerLoaded();

    void OnEnable() override;
    void OnDisable() override;

    const char* TypeName() const override { return "HeroTools"; }

private:
    int AttackForceLevel() const;

    hunt::HeroToolType currencyToolType_ = hunt::HeroToolType::None;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
