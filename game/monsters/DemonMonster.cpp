#include "game/monsters/DemonMonster.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/MonsterAnimationController.h"
#include "game/world/Level.h"

namespace hunt {

namespace {
// Metres a dash end may lie off the straight line and still count as reached.
constexpr float kDashEndTolerance = 0.3f;
}  // namespace

void DemonMonster::Awake() {
    if (Level* level = CurrentLevel()) {
        if (AttackZoneSlider* zone = attackZone.get()) zone->transform().SetParent(&level->transform(), true);
    }
}

void DemonMonster::PlayAttack() {
    EnemyMonster::PlayAttack();
    StartAttack(Attack());
}

Vector3 DemonMonster::DashTarget(const Vector3& from, const Vector3& forward) const {
    const Vector3 full = from + forward * strafeDistance;
    // Off the mesh (tests without ground, or an agent that lost it) the dash keeps its length.
    const NavAgent* agent = meshAgent.get();
    if (agent == nullptr || !agent->IsOnNavMesh()) return full;
    std::vector<Vector3> corners;
    for (float length = strafeDistance; length > 0.0f; length -= kDashShortenStep) {
        const Vector3 end = from + forward * length;
        // Straight over walkable ground: the path is one segment that ends where asked.
        if (NavMesh::CalculatePath(from, end, NavMesh::AllAreas, corners) && corners.size() == 2) {
            const Vector3 reached = corners.back();
            if (glm::length(Vector3(reached.x - end.x, 0.0f, reached.z - end.z)) < kDashEndTolerance) return end;
        }
    }
    return from;
}

void DemonMonster::DashStep() {
    if (isDamaged || IsDead()) return;
    PlayerController* target = Target();
    if (target == nullptr) return;
    if (glm::distance(transform().position(), target->transform().position()) < RangeAttack) {
        HitTarget(*target);
        isDamaged = true;
    }
}

Routine DemonMonster::Attack() {
    isDamaged = false;
    TweenManager::KillTarget(scene(), &transform());
    // Stopping the tweens cut the turn towards the hero short: the dash is aimed at him at once.
    if (const PlayerController* target = Target()) {
        const Vector3 toward = target->transform().position() - transform().position();
        if (glm::length(Vector3(toward.x, 0.0f, toward.z)) > 1e-3f) transform().SetForward({toward.x, 0.0f, toward.z});
    }
    const Vector3 start = transform().position();
    Vector3 forward = transform().forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 dashTarget = DashTarget(start, forward);
    if (AttackZoneSlider* zone = attackZone.get()) {
        zone->transform().SetPositionAndRotation(start, LookRotation(forward));
        zone->ShowAttackZone(true);
        zone->FillZone(true, delayToStart, nullptr);
    }
    co_await WaitSeconds(delayToStart);

    if (!IsDead()) {
        if (MonsterAnimationController* animation = animationController.get()) animation->Attack();
        SetActiveAgent(false);
        TweenManager::KillTarget(scene(), &transform());
        Ref<DemonMonster> self = this;
        DOMove(transform(), dashTarget, strafeDuration).SetEase(Ease::Linear).OnUpdate([self] {
            if (DemonMonster* demon = self.get()) demon->DashStep();
        });
    }
    co_await WaitSeconds(delayToAttack);

    if (AttackZoneSlider* zone = attackZone.get()) {
        Ref<AttackZoneSlider> strip = zone;
        zone->FillZone(false, kEmptySeconds, [strip] {
            if (AttackZoneSlider* s = strip.get()) s->ShowAttackZone(false);
        });
    }
    co_await WaitSeconds(attackDuration - delayToAttack - delayToStart);

    if (!IsDead()) SetActiveAgent(true);
    AttackInProgress = false;
}

void DemonMonster::OnDestroy() {
    // The strip lies in the location, not under the demon: it goes with the demon.
    if (AttackZoneSlider* zone = attackZone.get(); zone != nullptr && !scene().IsTearingDown()) {
        scene().Destroy(zone->gameObject());
    }
}

void DemonMonster::ResetAttack() {
    if (AttackZoneSlider* zone = attackZone.get()) zone->HideAtOnce();
    // Cut short mid-dash: the dash stops here (readying the demon brings its body and agent back).
    TweenManager::KillTarget(scene(), &transform());
}

}  // namespace hunt
