/*
 * Runs one wolf attack as a timed routine: the circle fills, the bite animation starts, a single
 * distance check decides the hit, and AttackInProgress clears after the last wait.
 */
#include "game/monsters/WolfMonster.h"

#include "game/hero/PlayerController.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/MonsterAnimationController.h"

namespace hunt {

void WolfMonster::PlayAttack() {
    EnemyMonster::PlayAttack();
    StartAttack(Attack());
}

Routine WolfMonster::Attack() {
    if (AttackZoneCircle* zone = zoneCircle.get()) {
        zone->ShowAttackZone(true);
        zone->FillZone(true, delayToStart, nullptr);
    }
    co_await WaitSeconds(delayToStart);

    // Death is tested again after each of the first two waits, since the wolf may die during them.
    if (!IsDead()) {
        if (MonsterAnimationController* animation = animationController.get()) animation->Attack();
    }
    co_await WaitSeconds(delayToAttack);

    if (AttackZoneCircle* zone = zoneCircle.get()) {
        // The callback holds a Ref and checks it again because the circle may be gone once
        // emptying ends.
        Ref<AttackZoneCircle> circle = zone;
        zone->FillZone(false, kEmptySeconds, [circle] {
            if (AttackZoneCircle* c = circle.get()) c->ShowAttackZone(false);
        });
    }
    PlayerController* target = Target();
    if (target != nullptr && !IsDead() &&
        glm::distance(transform().position(), target->transform().position()) < RangeAttack) {
        HitTarget(*target);
    }
    // With the defaults 0.8 - 0.3 leaves 0.5 s, so the attack lasts 1.8 s.
    co_await WaitSeconds(attackDuration - delayToAttack);

    AttackInProgress = false;
}

void WolfMonster::ResetAttack() {
    if (AttackZoneCircle* zone = zoneCircle.get()) zone->HideAtOnce();
}

}  // namespace hunt
