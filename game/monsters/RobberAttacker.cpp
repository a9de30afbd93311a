/*
 * Runs a swing as a timed routine: Attack raises InAttackProgress and starts the animation, and
 * Swing deals the damage and lowers the flag at the end.
 */
#include "game/monsters/RobberAttacker.h"

#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyRobber.h"
#include "game/monsters/MobAnimationController.h"

namespace hunt {

void RobberAttacker::Attack() {
    InAttackProgress = true;
    if (EnemyRobber* robber = parentRobber.get()) {
        if (MobAnimationController* animation = robber->AnimationController.get()) animation->Attack();
    }
    // Restarting cancels the earlier swing, so its pending hit is never dealt.
    StopRoutine(swing_);
    swing_ = StartRoutine(Swing());
}

Routine RobberAttacker::Swing() {
    co_await WaitSeconds(delayToAttack);
    if (EnemyRobber* robber = parentRobber.get()) {
        if (PlayerController* hero = robber->Target()) {
            if (HeroStats* stats = hero->HeroStats.get(); stats != nullptr && !stats->IsDead) stats->Damage(damage);
        }
    }
    // With the defaults, 0.3 s before the hit leaves 0.7 s here.
    co_await WaitSeconds(attackDuration - delayToAttack);
    InAttackProgress = false;
}

}  // namespace hunt
