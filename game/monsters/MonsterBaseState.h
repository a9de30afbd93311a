// A monster standing where it is: it waits for a live hero to go for, then switches to chasing and
// striking (MonsterAttackState).
//
// Lifecycle: owned by its monster (EnemyMonster), which runs it through its StateMachine.
#pragma once

#include "game/monsters/State.h"

namespace hunt {

class EnemyMonster;
class PlayerController;

class MonsterBaseState : public State {
public:
    explicit MonsterBaseState(EnemyMonster& owner) : monster(&owner) {}

    /// The owner; never null.
    EnemyMonster* monster;

    /// Stands: the destination is where the monster is.
    void Enter() override;
    void LogicUpdate() override;

protected:
    /// The monster's target when it has one that is alive, else null.
    PlayerController* LiveTarget() const;
};

}  // namespace hunt
