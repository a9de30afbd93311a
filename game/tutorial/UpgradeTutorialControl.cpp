/*
 * Ties one tutorial target to the level of one hero property. Loading the record or buying an
 * upgrade rechecks the level and passes the verdict to the target. The target's update and the
 * tutorial's completed channel instead recompute whether BuildBody shows. Level start registers
 * this control with the tutorial controller, and panel changes only set the target's arrow flag.
 */
#include "game/tutorial/UpgradeTutorialControl.h"

#include "engine/core/GameObject.h"
#include "game/events/GameManagerEvents.h"
#include "game/events/TutorialControllerEvents.h"
#include "game/events/UIControllerEvents.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"

namespace hunt {

void UpgradeTutorialControl::OnEnable() {
    subscriptions_.Add(GameManagerEvents::PlayerLoadedAction, [this] { CheckPlayerProperty(); });
    subscriptions_.Add(GameManagerEvents::LevelStartAction, [this] { Prepare(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType property) { OnUpgradePlayerProperty(property); });
    subscriptions_.Add(UIControllerEvents::ShowUIPanelAloneAction, [this](UIPanelType panel) { ChangedUI(panel); });
    subscriptions_.Add(UIControllerEvents::ShowUIPanelAlongAction, [this](UIPanelType panel) { ChangedUI(panel); });
    subscriptions_.Add(TutorialControllerEvents::TutorialTargetCompletedAction, [this] { TutorialTargetCompleted(); });
    // The target's channels are joined only if a target is set at this moment; one assigned later
    // is not heard until the next enable.
    if (hunt::TutorialTarget* target = TutorialTarget.get()) {
        targetSubscriptions_.Add(target->OnUpdateAction, [this] { TutorialTargetCompleted(); });
        targetSubscriptions_.Add(target->ChangedCanCompletedAction, [this](bool can) { ChangedCanCompleted(can); });
    }
}

void UpgradeTutorialControl::OnDisable() {
    subscriptions_.Clear();
    targetSubscriptions_.Clear();
}

void UpgradeTutorialControl::Prepare() {
    if (dependencyContainerSO == nullptr) return;
    if (TutorialController* controller = dependencyContainerSO->TutorialController.get()) {
        controller->AddUpgradetargetControl(this);
    }
}

void UpgradeTutorialControl::CheckPlayerProperty() {
    hunt::TutorialTarget* target = TutorialTarget.get();
    // Without a loaded record there is no verdict, so the target is left as it was.
    if (target == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return;
    const int level = playerStorageSO->ConcretePlayerData->PlayerPropertiesValues.GetPropertyLevel(TargetProperty);
    // Passes false as well as true: with a goal of 2, level 1 gives false, levels 2 and 3 give
    // true.
    target->SetCompleted(level >= proprtyLevelTarget);
}

// Any purchase re-tests: the level is read from the record, not from the bought property.
void UpgradeTutorialControl::OnUpgradePlayerProperty(PlayerPropertyType) { CheckPlayerProperty(); }

void UpgradeTutorialControl::ChangedUI(UIPanelType panel) {
    // Any panel other than the upgrade window turns the flag back on, so no separate close event
    // is needed.
    if (hunt::TutorialTarget* target = TutorialTarget.get())
        target->UseAdditionalArrow = panel != UIPanelType::UpgradeBuild;
}

void UpgradeTutorialControl::TutorialTargetCompleted() {
    GameObject* body = BuildBody.get();
    if (body == nullptr) return;
    const TutorialController* controller =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    const hunt::TutorialTarget* current = controller != nullptr ? controller->GetTutorialTarget() : nullptr;
    const hunt::TutorialTarget* mine = TutorialTarget.get();
    // A missing controller leaves current null, which shows the body. The null test on current
    // comes first, so when it equals mine, mine can be read. Another step being current, or this
    // one without CanCompleted, hides the body until the tutorial is completed.
    const bool show = (current != nullptr && current == mine && mine->CanCompleted) || current == nullptr ||
                      (controller != nullptr && controller->IsTutorialCompleted());
    body->SetActive(show);
}

}  // namespace hunt
