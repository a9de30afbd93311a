/*
 * Each step runs down a ladder of checks and stops at the first that applies: the robber dead, no
 * target, a swing under way, the hero dead, the hero within reach. Only when none does is the
 * agent sent on towards the hero's current position.
 */
#include "game/monsters/RobberAttackState.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyRobber.h"
#include "game/monsters/RobberAttacker.h"

namespace hunt {

void RobberAttackState::LogicUpdate() {
    EnemyRobber& robber = enemyRobber;
    if (robber.IsDead()) {
        robber.ChangeState(EnemyRobber::Behaviour::Death);
        return;
    }
    PlayerController* target = robber.Target();
    if (target == nullptr) {
        robber.ChangeState(EnemyRobber::Behaviour::Base);
        return;
    }
    const RobberAttacker* attacker = robber.RobberAttacker.get();
    // Waiting for RobberAttacker to lower the flag matters, since another Attack call would
    // restart the swing before it lands.
    if (attacker != nullptr && attacker->InAttackProgress) {
        robber.ClearDestinationPath();
        return;
    }
    const HeroStats* heroStats = target->HeroStats.get();
    if (heroStats != nullptr && heroStats->IsDead) {
        robber.ClearDestinationPath();
        return;
    }
    const Vector3 hero = target->transform().position();
    distanceToTarget = glm::distance(robber.transform().position(), hero);
    if (distanceToTarget < kSwingReach) {
        Transform& self = robber.transform();
        // Ends a turn still running from an earlier swing, so two tweens don't drive the same
        // transform.
        TweenManager::KillTarget(robber.scene(), &self);
        // Keeping his own height makes the turn level; a hero straight above or below gives no
        // direction, so the turn is skipped.
        const Vector3 at(hero.x, self.position().y, hero.z);
        if (glm::length(at - self.position()) > 1e-3f) DOLookAt(self, at, kFaceSeconds);
        robber.ClearDestinationPath();
        if (hunt::RobberAttacker* swing = robber.RobberAttacker.get()) swing->Attack();
        return;
    }
    robber.SetDestinationAgent(hero, kChaseStoppingDistance);
}

}  // namespace hunt
