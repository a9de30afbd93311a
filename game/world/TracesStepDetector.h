// The hero's sense for track points: tells the hero when he enters tracks (track points come
// within range) and when he leaves them.
//
// Lifecycle: a component on the hero. The two callbacks are what the hero listens to; following
// one set of tracks, the range from the find-range upgrade and the per-frame detection arrive with
// the tracks themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"

namespace hunt {

class GameStorage;

class TracesStepDetector : public Component {
public:
    GameStorage* gameStorageSO = nullptr;
    /// Detection radius, metres.
    float detectingRange = 5.0f;

    /// Track points came within range after none were.
    Event<> OnEnterFindTracersAction;
    /// The last track point left the range, or the tracks were completed.
    Event<> OnExitFindTracersAction;

    const char* TypeName() const override { return "TracesStepDetector"; }
};

}  // namespace hunt
