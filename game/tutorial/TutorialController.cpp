/*
 * Holds the steps as weak references sorted by priority and answers questions by walking that list
 * from the front. Nothing about the current step is cached, so a changed IsCompleted flag shows in
 * the next query. Destroyed entries stay in the lists as null references, which is why the walks
 * test for null. The upgrade query starts from the arrow's target instead of the list.
 */
#include "game/tutorial/TutorialController.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "game/frame/DependencyContainer.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/UpgradeTutorialControl.h"

namespace hunt {

void TutorialController::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->TutorialController = this;
}

void TutorialController::OnDestroy() {
    // The identity test keeps a controller that is destroyed late from wiping the registration of
    // another one that has since taken its place.
    if (dependencyContainerSO != nullptr && dependencyContainerSO->TutorialController.get() == this) {
        dependencyContainerSO->TutorialController = nullptr;
    }
}

bool TutorialController::IsTutorialCompleted() const {
    // Optional steps do not count here, so this can be true while GetTutorialTarget still returns
    // an open optional step.
    return std::none_of(tutorialTargets_.begin(), tutorialTargets_.end(), [](const Ref<TutorialTarget>& ref) {
        const TutorialTarget* target = ref.get();
        return target != nullptr && target->Necessary && !target->IsCompleted;
    });
}

void TutorialController::AddTarget(TutorialTarget* target) {
    HUNT_ASSERT(target != nullptr,
                "TutorialController::AddTarget needs a target (TutorialTarget::Prepare passes itself)");
    const bool listed = std::any_of(tutorialTargets_.begin(), tutorialTargets_.end(),
                                    [target](const Ref<TutorialTarget>& ref) { return ref.get() == target; });
    // Prepare runs at every level start, so the same target arrives repeatedly. The sort below
    // runs even then and picks up a Priority changed since the last call.
    if (!listed) tutorialTargets_.emplace_back(target);
    std::stable_sort(tutorialTargets_.begin(), tutorialTargets_.end(),
                     [](const Ref<TutorialTarget>& a, const Ref<TutorialTarget>& b) {
                         // A destroyed target sorts last; it never counts anyway.
                         const TutorialTarget* ta = a.get();
                         const TutorialTarget* tb = b.get();
                         // A live target goes before a destroyed one, and two destroyed ones
                         // compare equal, which keeps the strict ordering std::stable_sort
                         // requires. Among live targets, priorities 10, 5, 10 become 5, 10, 10
                         // with the two tens in joining order.
                         if (ta == nullptr || tb == nullptr) return ta != nullptr;
                         return ta->Priority < tb->Priority;
                     });
}

void TutorialController::AddUpgradetargetControl(UpgradeTutorialControl* upgradeTutorial) {
    HUNT_ASSERT(
        upgradeTutorial != nullptr,
        "TutorialController::AddUpgradetargetControl needs a control (UpgradeTutorialControl::Prepare passes itself)");
    const bool listed =
        std::any_of(upgradeTutorialControls_.begin(), upgradeTutorialControls_.end(),
                    [upgradeTutorial](const Ref<UpgradeTutorialControl>& ref) { return ref.get() == upgradeTutorial; });
    if (!listed) upgradeTutorialControls_.emplace_back(upgradeTutorial);
}

TutorialTarget* TutorialController::GetTutorialTarget() const {
    for (const Ref<TutorialTarget>& ref : tutorialTargets_) {
        TutorialTarget* target = ref.get();
        if (target != nullptr && !target->IsCompleted) return target;
    }
    return nullptr;
}

std::pair<bool, PlayerPropertyType> TutorialController::GetCurrencyTargetProperty() const {
    const TutorialArrow* arrow =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialArrow.get() : nullptr;
    const TutorialTarget* current = arrow != nullptr ? arrow->TutorialTarget.get() : nullptr;
    if (current != nullptr) {
        for (const Ref<UpgradeTutorialControl>& ref : upgradeTutorialControls_) {
            const UpgradeTutorialControl* control = ref.get();
            if (control != nullptr && control->TutorialTarget.get() == current) {
                // If the arrow still holds a step that is already completed, the result is false
                // together with that step's property.
                return {!current->IsCompleted, control->TargetProperty};
            }
        }
    }
    return {false, PlayerPropertyType::AttackForce};
}

}  // namespace hunt
