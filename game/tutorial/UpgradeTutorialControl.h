// Makes a tutorial step of raising one hero property to a level. The step is done (and restored
// after every load) exactly when the property stands at `proprtyLevelTarget` or above. It also
// hides the marker over the upgrade building while the upgrade window is open, and shows
// `BuildBody` only while the step is the one to do (or the tutorial is over).
//
// Lifecycle: a scene component beside its target. While enabled it hears the record loading,
// the level start, purchases, both panel channels, the tutorial's completed channel and its
// target's own update; all left when disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/UIPanelType.h"

namespace hunt {

class DependencyContainer;
class GameObject;
class PlayerStorage;
class TutorialTarget;

class UpgradeTutorialControl : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerPropertyType TargetProperty = PlayerPropertyType::AttackForce;
    /// The level that completes the step, >= 1.
    int proprtyLevelTarget = 2;
    Ref<hunt::TutorialTarget> TutorialTarget;
    /// Optional: shown while this step is the one to do, or when no step is left.
    Ref<GameObject> BuildBody;

    void Prepare();
    void CheckPlayerProperty();
    void OnUpgradePlayerProperty(PlayerPropertyType property);
    void ChangedUI(UIPanelType panel);
    void TutorialTargetCompleted();
    void ChangedCanCompleted(bool) {}

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "UpgradeTutorialControl"; }

private:
    Subscriptions subscriptions_{this};
    Subscriptions targetSubscriptions_{this};
};

}  // namespace hunt
