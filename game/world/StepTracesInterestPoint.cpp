/*
 * Subscribes to the zone's interaction while enabled; BeginFinding runs the base start first, then
 * deactivates the zone's object.
 */
#include "game/world/StepTracesInterestPoint.h"

#include "engine/core/GameObject.h"
#include "game/world/BarEventZone.h"

namespace hunt {

void StepTracesInterestPoint::OnEnable() {
    StepTraces::OnEnable();
    if (BarEventZone* zone = eventZone.get()) subscriptions_.Add(zone->OnInteractedAction, [this] { BeginFinding(); });
}

void StepTracesInterestPoint::OnDisable() {
    // Unsubscribes before the base class shuts down, undoing OnEnable in reverse.
    subscriptions_.Clear();
    StepTraces::OnDisable();
}

void StepTracesInterestPoint::BeginFinding() {
    StepTraces::BeginFinding();
    if (BarEventZone* zone = eventZone.get()) zone->gameObject().SetActive(false);
}

}  // namespace hunt
