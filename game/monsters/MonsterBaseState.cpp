/*
 * Each step either clears the monster's path, when it is dead or has no live target, or hands over
 * to the attack state.
 */
#include "game/monsters/MonsterBaseState.h"

#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyMonster.h"

namespace hunt {

void MonsterBaseState::Enter() { monster->SetDestinationAgent(monster->transform().position(), 0.0f); }

void MonsterBaseState::LogicUpdate() {
    if (monster->IsDead() || LiveTarget() == nullptr) {
        monster->ClearDestinationAgent();
        return;
    }
    monster->stateMachine.ChangeState(monster->MonsterAttackState);
}

PlayerController* MonsterBaseState::LiveTarget() const {
    PlayerController* target = monster->Target();
    if (target == nullptr) return nullptr;
    const HeroStats* stats = target->HeroStats.get();
    // A target without HeroStats counts as alive; only stats that report death rule it out.
    return stats != nullptr && stats->IsDead ? nullptr : target;
}

}  // namespace hunt
