/*
 * Passes each call straight to the Animator: speed as a float, the swing as a one-shot trigger,
 * and death as a bool that holds until written again.
 */
#include "game/monsters/MobAnimationController.h"

#include "engine/anim/Animator.h"

namespace hunt {

void MobAnimationController::SetMoveSpeed(float speed) {
    if (Animator* animator = mobAnimator.get()) animator->SetFloat(kMove, speed);
}

void MobAnimationController::Attack() {
    if (Animator* animator = mobAnimator.get()) animator->SetTrigger(kAttack);
}

void MobAnimationController::Death(bool death) {
    if (Animator* animator = mobAnimator.get()) animator->SetBool(kDeath, death);
}

}  // namespace hunt
