// A resource in flight: it arcs from where it was placed to an end point (the target, or a landing
// spot on the ground near it), optionally waits there, then homes in on the target and is handed
// back to its pool on arrival.
//
// Lifecycle: a component on a pooled flying object, created inactive and free. Config starts a
// flight (busy, active); Reserve ends it (free and inactive, after a shrink when `scaleEnd`). A new
// Config during a flight replaces it. Homing runs in LateUpdate, after the frame's tweens.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"

namespace hunt {

class PickUpMover : public Component {
public:
    static constexpr float zeroValue = 0.0f;
    /// Metres: closer than this counts as arrived (arc end and target).
    static constexpr float moveDistance = 0.1f;
    /// Units per second along the arc.
    static constexpr float moveSpeedMover = 10.0f;
    static constexpr float currValueMax = 1.0f;
    /// Metres of height per unit of curve value.
    static constexpr float yMultiplier = 4.0f;

    /// Flying or shrinking: its pool must not hand it out.
    bool IsBusy = false;
    /// Units per second while homing; > 0.
    float moveSpeed = 10.0f;
    /// Metres: landing spots of a flight with a jump lie within this of the target.
    float radiusJump = 4.0f;
    /// Height profile of the arc over [0, 1]; 0 at both ends gives an arc.
    AnimationCurve resourceMoveCurve;

    /// While set, the mover homes in on it.
    Ref<Transform> target;
    std::function<void()> callback;
    bool scaleEnd = false;

    float resourceScale = 1.2f;
    float startDistanceToTarget = 0.0f;
    float currencyDistance = 0.0f;
    Vector3 toPosition{0.0f};
    float interpolant = 0.0f;
    float curveValue = 0.0f;
    Vector3 pointToJump{0.0f};
    Vector3 toPos{0.0f};

    /// Starts a flight from the current position to `_target`. `_callback` (may be empty) runs on
    /// arrival; `delayToMove` seconds (>= 0) are waited at the arc's end.
    void Config(Transform& _target, std::function<void()> _callback, bool _scaleEnd, bool withJump, float delayToMove);
    /// Ends the flight: free again, the callback runs at once.
    void Reserve();

    void LateUpdate() override;
    const char* TypeName() const override { return "PickUpMover"; }

protected:
    Routine PlayResourceAnimation(Vector3 from, Vector3 to, Ref<Transform> moveTaregt, float delayToMove);

private:
    void KillTweens();

    RoutineHandle flight_;
};

}  // namespace hunt
