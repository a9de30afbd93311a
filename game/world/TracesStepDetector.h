// The hero's sense for track points: notices the points of the tracks being revealed as they come
// within the find range, hands them to the tracks every frame, and tells the hero when he enters
// tracks (track points come within range) and when he leaves them.
//
// Lifecycle: a component on the hero (PlayerController.StepDetector). Listens to the player-loaded
// and upgrade channels while enabled to keep its radius at the find range. The tracks call
// SetStepTraces when they are generated; detection runs after each frame's updates while they are
// being revealed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/hero/TracesSensor.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class GameStorage;
class PathPoint;
class SphereCollider;
class StepTraces;

class TracesStepDetector : public TracesSensor {
public:
    /// Beyond detectingRange + this (metres) a detected point is dropped; the margin keeps points
    /// at the rim from flickering.
    static constexpr float kDropMargin = 1.0f;

    GameStorage* gameStorageSO = nullptr;
    /// Detection radius, metres.
    float detectingRange = 5.0f;
    /// Its radius is kept equal to detectingRange.
    Ref<SphereCollider> sphereTrigger;
    /// Points that entered the trigger and are still near.
    std::vector<PathPoint*> detectedPoints;

    /// The tracks being revealed (the ones generated last); null once they are destroyed with
    /// their location (detectedPoints then holds nothing that is read again before the next tracks).
    Ref<StepTraces> currencyStepTraces;
    /// This frame's points in range.
    std::vector<PathPoint*> resultPoints;
    /// detectedPoints' count at the end of the previous frame.
    int preTracePointsCount = 0;
    PathPoint* detectedPoint = nullptr;

    void PrepareToLevel();
    void OnUpgradePlayerProperty(PlayerPropertyType _type);
    /// `_range`: metres, >= 0.
    void SetRange(float _range);
    void SetStepTraces(StepTraces* _traces) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    const char* TypeName() const override { return "TracesStepDetector"; }

private:
    /// Where a detected point was last seen: track points hardly ever move, and their world
    /// position is a walk up the whole hierarchy, so it is worked out again only when the point's
    /// placement stamp says something above it moved.
    struct SeenPlace {
        const PathPoint* point = nullptr;
        std::uint64_t stamp = 0;
        Vector3 position{0.0f};
    };

    void CalculateDetector(StepTraces& traces);

    Subscriptions subscriptions_{this};
    /// Parallel to detectedPoints (an entry for another point is simply worked out again).
    std::vector<SeenPlace> seenPlaces_;
};

}  // namespace hunt
