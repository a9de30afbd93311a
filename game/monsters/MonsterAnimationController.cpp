/*
 * Forwards a monster's movement, strike and death to its Animator, one parameter per call, except
 * for kneeling, which is a trigger and a bool that PlayExecutionIdle and StandUp must change
 * together.
 */
#include "game/monsters/MonsterAnimationController.h"

#include "engine/anim/Animator.h"

namespace hunt {

void MonsterAnimationController::SetMoveSpeed(float speed) {
    if (Animator* animator = monsterAnimator.get()) animator->SetFloat(kMoveSpeed, speed);
}

void MonsterAnimationController::Attack() {
    if (Animator* animator = monsterAnimator.get()) animator->SetTrigger(kAttack);
}

void MonsterAnimationController::SetIdleType(float type) {
    if (Animator* animator = monsterAnimator.get()) animator->SetFloat(kIdleType, type);
}

void MonsterAnimationController::SetRunType(float type) {
    if (Animator* animator = monsterAnimator.get()) animator->SetFloat(kRunType, type);
}

void MonsterAnimationController::PlayExecutionIdle() {
    if (Animator* animator = monsterAnimator.get()) {
        animator->SetTrigger(kExecutionIdle);
        // The trigger only starts the kneel; this bool keeps it until StandUp clears it.
        animator->SetBool(kKneel, true);
    }
}

void MonsterAnimationController::StandUp() {
    if (Animator* animator = monsterAnimator.get()) {
        // A trigger not yet consumed would otherwise start the kneel again after the monster is
        // up.
        animator->ResetTrigger(kExecutionIdle);
        animator->SetBool(kKneel, false);
    }
}

void MonsterAnimationController::Death(bool death) {
    if (Animator* animator = monsterAnimator.get()) animator->SetBool(kExecutionDeath, death);
}

}  // namespace hunt
