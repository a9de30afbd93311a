// What the hero knows of his sense for monster tracks: it tells him when track points come within
// his find range and when the last one leaves it (he then takes the track tool out or puts it
// away), and the tracks hand themselves to it when they are generated.
//
// Lifecycle: the world's TracesStepDetector is the one in play, on an untagged child of the hero
// (PlayerController.StepDetector). Declared here so the hero does not reach up into the world.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"

namespace hunt {

class StepTraces;

class TracesSensor : public Component {
public:
    /// Track points came within range after none were.
    Event<> OnEnterFindTracersAction;
    /// The last track point left the range, or the tracks were completed.
    Event<> OnExitFindTracersAction;

    /// The tracks being revealed from now on (the ones generated last).
    virtual void SetStepTraces(StepTraces* _traces) = 0;
};

}  // namespace hunt
