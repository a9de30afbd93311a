/*
 * Switches tool objects on and off so that each set shows its current tool on the back or in the
 * hand. ChangeTools does the work in two passes, first hanging everything on the back and then
 * drawing the requested set. A loaded record or a bought AttackForce level runs it again with no
 * tool type, because the level decides which tool is current.
 */
#include "game/hero/HeroTools.h"

#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

namespace {

void Show(const Ref<GameObject>& object, bool show) {
    if (GameObject* go = object.get()) go->SetActive(show);
}

// The list order matters: with needs 5, 3, 1 and level 4 the second tool is taken, but with 1, 3,
// 5 the first would win at every level from 1 up. Null when no tool is reached.
const HeroTools::Tool* CurrentTool(const HeroTools::ToolSet& set, int level) {
    for (const HeroTools::Tool& tool : set.ToolObjects) {
        if (tool.NeedLevel <= level) return &tool;
    }
    return nullptr;
}

}  // namespace

int HeroTools::AttackForceLevel() const {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return 1;
    return playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(
        PlayerPropertyType::AttackForce);
}

void HeroTools::ChangeTools(hunt::HeroToolType heroToolType, SwordType swordType) {
    const int level = AttackForceLevel();
    for (const ToolSet& set : toolSets) {
        for (const Tool& tool : set.ToolObjects) {
            Show(tool.ObjectInHand, false);
            Show(tool.ObjectInSpine, false);
        }
        if (const Tool* current = CurrentTool(set, level)) Show(current->ObjectInSpine, true);
        for (const Tool& tool : set.ToolObjects) Show(tool.TrailObject, false);
    }
    // This pass must wait until every set is on the back. The monster and people swords may share
    // the same objects, as in HeroRig, and a later set's reset would take the sword out of the
    // hand again.
    for (const ToolSet& set : toolSets) {
        if (set.HeroToolType != heroToolType || set.SwordType != swordType) continue;
        if (const Tool* current = CurrentTool(set, level)) {
            Show(current->ObjectInHand, true);
            Show(current->ObjectInSpine, false);
        }
        break;
    }
    currencyToolType_ = heroToolType;
}

void HeroTools::ShowTrail(bool show) {
    for (const ToolSet& set : toolSets) {
        for (const Tool& tool : set.ToolObjects) Show(tool.TrailObject, show);
    }
}

// The tool type None does not match the sword and track sets that HeroRig makes, so a tool in hand
// goes to the back as well.
void HeroTools::UpgradePlayerProperty(PlayerPropertyType propertyType) {
    if (propertyType != PlayerPropertyType::AttackForce) return;
    ChangeTools(hunt::HeroToolType::None, SwordType::Monster);
    ChangeTools(hunt::HeroToolType::None, SwordType::People);
}

void HeroTools::PlayerLoaded() { UpgradePlayerProperty(PlayerPropertyType::AttackForce); }

void HeroTools::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerLoaded(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType propertyType) { UpgradePlayerProperty(propertyType); });
}

void HeroTools::OnDisable() { subscriptions_.Clear(); }

}  // namespace hunt
