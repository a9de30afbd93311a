// Writes a robber's animation parameters: how fast he runs, his swing and lying dead. What the
// parameters look like is the pose's business.
//
// Lifecycle: a component on the robber, given the model's Animator when the robber is built.
// Without an Animator every call does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class Animator;

class MobAnimationController : public Component {
public:
    static constexpr const char* kDeath = "Death";
    static constexpr const char* kMove = "Move";
    static constexpr const char* kAttack = "Attack";

    Ref<Animator> mobAnimator;

    /// Share of full run speed, 0..1.
    void SetMoveSpeed(float speed);
    void Attack();
    void Death(bool death);

    const char* TypeName() const override { return "MobAnimationController"; }
};

}  // namespace hunt
