// Drives a villager's animation parameters: the eased "Move" blend and the idle and walk styles
// ("IdleType", "WalkType") picked afresh at every new point so the crowd never moves in step.
//
// Lifecycle: a plain component on the villager's model next to its Animator; `animator` and the
// style keys are set by whoever builds the villager. Without an animator every call does nothing.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class VisitorAnimatorController : public Component {
public:
    static constexpr const char* kMoveParameter = "Move";
    static constexpr const char* kIdleTypeParameter = "IdleType";
    static constexpr const char* kWalkTypeParameter = "WalkType";

    Ref<Animator> animator;
    /// Values of "IdleType" that select the idle styles; reordered by every SetRandomIdle.
    std::vector<float> idleTypeKeys;
    /// Values of "WalkType" that select the walk styles; reordered by every SetRandomWalk.
    std::vector<float> walkTypeKeys;

    /// Eases "Move" towards `_move` by the share 20 x frame time (clamped to 0..1) of what is left,
    /// so starting and stopping blend over a few frames.
    void SetMove(float _move);
    void SetRandomIdle();
    void SetRandomWalk();

    const char* TypeName() const override { return "VisitorAnimatorController"; }

private:
    void SetRandomKey(std::vector<float>& keys, const char* parameter);
};

}  // namespace hunt
