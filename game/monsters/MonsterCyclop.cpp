#include "game/monsters/MonsterCyclop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/MonsterAnimationController.h"
#include "game/world/Level.h"

namespace hunt {

namespace {
// Children a cyclops's parent makes room for: its own rock and those of a few others throwing at once.
constexpr std::size_t kRockRoom = 4;
}  // namespace

void MonsterCyclop::Awake() {
    if (hunt::Transform* rock = cyclopRock.get()) {
        rock->gameObject().SetActive(false);
        rockParentSave = rock->parent();
        parentLocalPosition = rock->localPosition;
        // A throw moves the rock up beside the cyclops: room for it there now, not in the fight.
        if (hunt::Transform* above = transform().parent()) above->ReserveChildren(above->childCount() + kRockRoom);
    }
    if (Level* level = CurrentLevel()) {
        if (AttackZoneCircle* zone = zoneCircle.get()) zone->transform().SetParent(&level->transform(), true);
    }
}

void MonsterCyclop::PlayAttack() {
    EnemyMonster::PlayAttack();
    if (MonsterAnimationController* animation = animationController.get()) animation->Attack();
    StartAttack(Attack());
}

void MonsterCyclop::ReturnRock() {
    hunt::Transform* rock = cyclopRock.get();
    if (rock == nullptr) return;
    TweenManager::KillTarget(scene(), rock);
    if (hunt::Transform* hand = rockParentSave.get()) rock->SetParent(hand, false);
    rock->localPosition = parentLocalPosition;
    rock->localRotation = kQuaternionIdentity;
    rock->gameObject().SetActive(false);
}

Routine MonsterCyclop::Attack() {
    ReturnRock();
    const PlayerController* target = Target();
    targetPositionThrow = target != nullptr ? target->transform().position() : transform().position();
    if (AttackZoneCircle* zone = zoneCircle.get()) zone->transform().SetPosition(targetPositionThrow);
    co_await WaitSeconds(delayToShowRock);

    if (hunt::Transform* rock = cyclopRock.get()) rock->gameObject().SetActive(true);
    if (AttackZoneCircle* zone = zoneCircle.get()) {
        zone->ShowAttackZone(true);
        zone->FillZone(true, delayToThrowRock, nullptr);
    }
    co_await WaitSeconds(delayToThrowRock);

    const float distance = glm::distance(transform().position(), targetPositionThrow);
    if (hunt::Transform* rock = cyclopRock.get()) {
        // Out of the hand, but still in the location, so it goes with the location.
        rock->SetParent(transform().parent(), true);
        TweenManager::KillTarget(scene(), rock);
        Ref<MonsterCyclop> self = this;
        DOJump(*rock, targetPositionThrow, kJumpPower, 1, distance * kFlightSecondsPerMetre)
            .SetEase(Ease::Linear)
            .OnComplete([self] {
                if (MonsterCyclop* cyclop = self.get()) cyclop->RockLanded();
            });
    }
    if (AttackZoneCircle* zone = zoneCircle.get()) {
        Ref<AttackZoneCircle> circle = zone;
        zone->FillZone(false, kEmptySeconds, [circle] {
            if (AttackZoneCircle* c = circle.get()) c->ShowAttackZone(false);
        });
    }
    co_await WaitSeconds(attackDuration - delayToShowRock - delayToThrowRock);

    AttackInProgress = false;
}

void MonsterCyclop::RockLanded() {
    // Thrown is thrown: the rock hits even if the cyclops fell meanwhile.
    if (PlayerController* target = Target()) {
        if (glm::distance(targetPositionThrow, target->transform().position()) < RangeAttack) HitTarget(*target);
    }
    if (hunt::Transform* rock = cyclopRock.get()) rock->gameObject().SetActive(false);
}

void MonsterCyclop::OnDestroy() {
    // The circle lies in the location and a thrown rock too: they go with the cyclops.
    if (scene().IsTearingDown()) return;
    if (AttackZoneCircle* zone = zoneCircle.get()) scene().Destroy(zone->gameObject());
    if (hunt::Transform* rock = cyclopRock.get()) scene().Destroy(rock->gameObject());
}

void MonsterCyclop::ResetAttack() {
    if (AttackZoneCircle* zone = zoneCircle.get()) zone->HideAtOnce();
    ReturnRock();
}

}  // namespace hunt
