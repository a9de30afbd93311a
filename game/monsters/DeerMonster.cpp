/*
 * Runs the deer's attack as a coroutine: fill the circle, start the animation, test for a hit,
 * wait out the rest, then clear AttackInProgress. Death is checked again after the waits, since
 * the deer may die during them.
 */
#include "game/monsters/DeerMonster.h"

#include "game/hero/PlayerController.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/MonsterAnimationController.h"

namespace hunt {

void DeerMonster::PlayAttack() {
    EnemyMonster::PlayAttack();
    StartAttack(Attack());
}

Routine DeerMonster::Attack() {
    if (AttackZoneCircle* zone = zoneCircle.get()) {
        zone->ShowAttackZone(true);
        zone->FillZone(true, delayToStart, nullptr);
    }
    co_await WaitSeconds(delayToStart);

    if (!IsDead()) {
        if (MonsterAnimationController* animation = animationController.get()) animation->Attack();
    }
    co_await WaitSeconds(delayToAttack);

    // Taken when the blow lands, not when the wind-up starts, so a circle that moved meanwhile
    // counts where it is now. Without a circle the deer's own position serves.
    const Vector3 centre = zoneCircle ? zoneCircle->transform().position() : transform().position();
    if (AttackZoneCircle* zone = zoneCircle.get()) {
        Ref<AttackZoneCircle> circle = zone;
        zone->FillZone(false, kEmptySeconds, [circle] {
            if (AttackZoneCircle* c = circle.get()) c->ShowAttackZone(false);
        });
    }
    PlayerController* target = Target();
    // A hero exactly at RangeAttack is missed.
    if (target != nullptr && !IsDead() && glm::distance(centre, target->transform().position()) < RangeAttack) {
        HitTarget(*target);
    }
    // What remains of the total: 1.8 - 0.3 - 1.0 leaves 0.5 s by default.
    co_await WaitSeconds(attackDuration - delayToAttack - delayToStart);

    AttackInProgress = false;
}

void DeerMonster::ResetAttack() {
    if (AttackZoneCircle* zone = zoneCircle.get()) zone->HideAtOnce();
}

}  // namespace hunt
