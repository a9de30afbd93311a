// One behaviour of an enemy (standing, chasing and striking, lying dead): what it does when it
// starts, each frame and when it ends. The machine that runs it is StateMachine.
//
// Lifecycle: a plain object owned by the enemy it drives, made with the enemy and alive as long
// as it; the enemy's machine enters and exits it as often as the behaviour changes.
#pragma once

namespace hunt {

class State {
public:
    virtual ~State() = default;

    /// A flag for states that tell whether their enemy may strike; no state sets it today.
    bool CanAttack = false;

    virtual void Enter() {}
    virtual void HandleInput() {}
    /// Once per frame, after the frame's updates.
    virtual void LogicUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}
};

}  // namespace hunt
