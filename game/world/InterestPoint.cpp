/*
 * Makes a point of interest follow its tracks: when finding begins, the obstacle goes off and the
 * hero's arrow loses its target; when it ends, the obstacle comes back. StepTraces has to be set
 * before the component is enabled, since the subscriptions are made at that moment.
 */
#include "game/world/InterestPoint.h"

#include "engine/nav/NavObstacle.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt {

void InterestPoint::OnEnable() {
    if (StepTracesInterestPoint* traces = StepTraces.get()) {
        subscriptions_.Add(traces->OnBeginFindingAction, [this] { OnBeginFinding(); });
        subscriptions_.Add(traces->OnEndFindingAction, [this] { OnEndFinding(); });
    }
}

void InterestPoint::OnDisable() { subscriptions_.Clear(); }

void InterestPoint::OnBeginFinding() {
    if (NavObstacle* navObstacle = obstacle.get()) navObstacle->SetEnabled(false);
    // The obstacle is already off here, so a missing registry costs no more than the arrow's
    // reset.
    if (dependencyContainerSO == nullptr) return;
    if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) {
        if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get()) arrow->SetArrowTarget(nullptr);
    }
}

void InterestPoint::OnEndFinding() {
    if (NavObstacle* navObstacle = obstacle.get()) navObstacle->SetEnabled(true);
}

}  // namespace hunt
