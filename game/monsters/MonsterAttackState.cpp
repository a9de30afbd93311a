#include "game/monsters/MonsterAttackState.h"

#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyMonster.h"

namespace hunt {

void MonsterAttackState::LogicUpdate() {
    // With a live target this enters the chase again, which first makes the monster stand: an
    // attack in progress keeps it standing, because the chase below is skipped.
    MonsterBaseState::LogicUpdate();
    if (monster->AttackInProgress || monster->IsDead()) return;
    PlayerController* target = LiveTarget();
    if (target == nullptr) {
        monster->stateMachine.ChangeState(monster->MonsterBaseState);
        return;
    }
    const Vector3 at = target->transform().position();
    monster->SetDestinationAgent(at, kChaseStoppingDistance);
    distanceToTarget = glm::distance(monster->transform().position(), at);
    if (distanceToTarget < monster->RangeAttack && !monster->AttackInProgress) monster->PlayAttack();
}

}  // namespace hunt
