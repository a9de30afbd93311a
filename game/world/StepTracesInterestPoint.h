// The tracks that start at a point of interest: its interaction zone starts the finding once and
// is hidden at that moment.
//
// Lifecycle: on the interest point's template, with `eventZone` set by the builder. Listens to the
// zone while enabled.
#pragma once

#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/world/StepTraces.h"

namespace hunt {

class BarEventZone;

class StepTracesInterestPoint : public StepTraces {
public:
    Ref<BarEventZone> eventZone;

    void BeginFinding() override;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "StepTracesInterestPoint"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
