// Writes a monster's animation parameters: how fast it runs, its strike, kneeling when beaten and
// lying dead once its head is taken. What the parameters look like is the pose's business.
//
// Lifecycle: a component on the monster, given the model's Animator when the monster is built.
// Without an Animator every call does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class Animator;

class MonsterAnimationController : public Component {
public:
    static constexpr const char* kMoveSpeed = "MoveSpeed";
    static constexpr const char* kIdleType = "IdleType";
    static constexpr const char* kRunType = "RunType";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kExecutionIdle = "ExecutionIdle";
    static constexpr const char* kExecutionDeath = "ExecutionDeath";
    /// A pose cannot hold a trigger: the kneel it starts is kept in this bool beside it.
    static constexpr const char* kKneel = "Kneel";

    Ref<Animator> monsterAnimator;

    /// Share of full run speed, 0..1.
    void SetMoveSpeed(float speed);
    void Attack();
    void SetIdleType(float type);
    void SetRunType(float type);
    /// The beaten monster goes down on its knees, waiting to be finished.
    void PlayExecutionIdle();
    /// Up again: a monster readied for play does not kneel.
    void StandUp();
    /// Lying dead (true) once the head is taken.
    void Death(bool death);

    const char* TypeName() const override { return "MonsterAnimationController"; }
};

}  // namespace hunt
