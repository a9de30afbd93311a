// The hub tutorial: the list of its steps (TutorialTarget) kept in priority order, and the
// upgrade steps (UpgradeTutorialControl) the upgrade window asks about. The current step is the
// first one not completed; the tutorial arrow holds it for everyone else.
//
// Lifecycle: one scene component, written into DependencyContainer::TutorialController when it
// wakes and taken out when destroyed. Targets join at the first level start and stay listed (a
// second join is ignored); list entries are weak, so a destroyed target simply drops out.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/events/TutorialControllerEvents.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class DependencyContainer;
class TutorialTarget;
class UpgradeTutorialControl;

class TutorialController : public Component, public TutorialControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;

    /// True when no necessary target is still open; an empty list counts as completed.
    bool IsTutorialCompleted() const;
    /// Appends once, then sorts by Priority, ascending and stable.
    void AddTarget(TutorialTarget* target);
    /// Appends once; no order.
    void AddUpgradetargetControl(UpgradeTutorialControl* upgradeTutorial);
    /// The first open target in list order, or null when all are done.
    TutorialTarget* GetTutorialTarget() const;
    /// For the upgrade window's hands: (the current step is an open upgrade step, its property);
    /// (false, AttackForce) when the current step belongs to no upgrade control.
    std::pair<bool, PlayerPropertyType> GetCurrencyTargetProperty() const;

    const std::vector<Ref<TutorialTarget>>& tutorialTargets() const { return tutorialTargets_; }

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TutorialController"; }

private:
    std::vector<Ref<TutorialTarget>> tutorialTargets_;
    std::vector<Ref<UpgradeTutorialControl>> upgradeTutorialControls_;
};

}  // namespace hunt
