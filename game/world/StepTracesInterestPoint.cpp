#include "game/world/StepTracesInterestPoint.h"

#include "engine/core/GameObject.h"
#include "game/world/BarEventZone.h"

namespace hunt {

void StepTracesInterestPoint::OnEnable() {
    StepTraces::OnEnable();
    subscribedZone_ = eventZone;
    if (BarEventZone* zone = subscribedZone_.get()) {
        zoneId_ = zone->OnInteractedAction.Subscribe(this, [this] { BeginFinding(); });
    }
}

void StepTracesInterestPoint::OnDisable() {
    if (BarEventZone* zone = subscribedZone_.get()) zone->OnInteractedAction.Unsubscribe(this, zoneId_);
    subscribedZone_ = nullptr;
    zoneId_ = kNoListener;
    StepTraces::OnDisable();
}

void StepTracesInterestPoint::BeginFinding() {
    StepTraces::BeginFinding();
    if (BarEventZone* zone = eventZone.get()) zone->gameObject().SetActive(false);
}

}  // namespace hunt
