// A robber's behaviours: waiting where he stands until a hero comes near (this base state),
// running at him and swinging (RobberAttackState), lying dead (RobberDeathState).
//
// Lifecycle: plain objects owned by their robber, made fresh each time the location has finished
// building; the robber's StateMachine enters and exits them.
#pragma once

#include "game/monsters/State.h"

namespace hunt {

class EnemyRobber;

class RobberBaseState : public State {
public:
    explicit RobberBaseState(EnemyRobber& robber) : enemyRobber(robber) {}

    /// A hero in sight starts the chase.
    void LogicUpdate() override;

protected:
    EnemyRobber& enemyRobber;
};

}  // namespace hunt
