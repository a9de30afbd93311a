#include "game/world/InterestPoint.h"

#include "engine/nav/NavObstacle.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt {

void InterestPoint::OnEnable() {
    subscribed_ = StepTraces;
    if (StepTracesInterestPoint* traces = subscribed_.get()) {
        beginId_ = traces->OnBeginFindingAction.Subscribe(this, [this] { OnBeginFinding(); });
        endId_ = traces->OnEndFindingAction.Subscribe(this, [this] { OnEndFinding(); });
    }
}

void InterestPoint::OnDisable() {
    if (StepTracesInterestPoint* traces = subscribed_.get()) {
        traces->OnBeginFindingAction.Unsubscribe(this, beginId_);
        traces->OnEndFindingAction.Unsubscribe(this, endId_);
    }
    subscribed_ = nullptr;
}

void InterestPoint::OnBeginFinding() {
    if (NavObstacle* navObstacle = obstacle.get()) navObstacle->SetEnabled(false);
    if (dependencyContainerSO == nullptr) return;
    if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) {
        if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get()) arrow->SetArrowTarget(nullptr);
    }
}

void InterestPoint::OnEndFinding() {
    if (NavObstacle* navObstacle = obstacle.get()) navObstacle->SetEnabled(true);
}

}  // namespace hunt
