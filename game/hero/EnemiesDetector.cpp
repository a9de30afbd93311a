#include "game/hero/EnemiesDetector.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Joystick.h"
#include "game/events/GamePanelControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"

namespace hunt {

namespace {

// Enemies are dropped this far beyond the trigger's edge, so one on the edge stays tracked.
constexpr float kDropMargin = 1.0f;

bool Alive(const TrackedEnemy& tracked) {
    IEnemy* enemy = tracked.get();
    return enemy != nullptr && !enemy->Stats().IsDead;
}

// A fallen hero strikes nobody and stays turned the way he fell.
bool HeroIsDown(const PlayerController& hero) {
    const HeroStats* stats = hero.HeroStats.get();
    return stats != nullptr && stats->IsDead;
}

}  // namespace

void EnemiesDetector::BeginWork() {
    if (SphereCollider* trigger = sphereTrigger.get()) trigger->radius = detectorRange;
    // Room for a camp of robbers and a monster with its helpers, made as the level is prepared, so
    // that meeting them in play allocates nothing.
    detectedEnemies.reserve(kRoomForEnemies);
    resultAttackEnemies_.reserve(kRoomForEnemies);
    StopRoutine(detectorRoutine_);
    detectorRoutine_ = StartRoutine(DetectorRoutine());
}

bool EnemiesDetector::Detects(const std::string& tag) const {
    return std::find(detectedTags.begin(), detectedTags.end(), tag) != detectedTags.end();
}

void EnemiesDetector::OnTriggerEnter(Collider& other) {
    if (!Detects(other.gameObject().tag)) return;
    IEnemy* enemy = other.gameObject().GetComponent<IEnemy>();
    if (enemy == nullptr) return;
    for (const TrackedEnemy& tracked : detectedEnemies) {
        if (tracked.get() == enemy) return;
    }
    detectedEnemies.emplace_back(*enemy);
}

IEnemy* EnemiesDetector::GetNearEnemy() const {
    const Vector3 from = transform().position();
    IEnemy* nearEnemy = nullptr;
    float nearDistance = std::numeric_limits<float>::max();
    for (const TrackedEnemy& tracked : detectedEnemies) {
        if (!Alive(tracked)) continue;
        const float distance = Distance(from, tracked->Transform().position());
        // Strictly nearer: on a tie the enemy detected first keeps the place.
        if (distance < nearDistance) {
            nearDistance = distance;
            nearEnemy = tracked.get();
        }
    }
    return nearEnemy;
}

const std::vector<TrackedEnemy>& EnemiesDetector::GetAttackEnemy() {
    resultAttackEnemies_.clear();
    const Vector3 from = transform().position();
    const Vector3 forward = transform().forward();
    for (const TrackedEnemy& tracked : detectedEnemies) {
        if (!Alive(tracked)) continue;
        const Vector3 to = tracked->Transform().position() - from;
        if (Magnitude(to) < AttackRange && Angle(forward, to) < attackAngle) resultAttackEnemies_.push_back(tracked);
    }
    return resultAttackEnemies_;
}

Routine EnemiesDetector::DetectorRoutine() {
    while (true) {
        DetectorPass();
        co_await NextFrame();
    }
}

void EnemiesDetector::DetectorPass() {
    const Joystick* stick = dependencyContainerSO != nullptr ? dependencyContainerSO->CurrencyJoystick.get() : nullptr;
    const bool steering = stick != nullptr && !IsZero(stick->Direction());
    const Vector3 from = transform().position();

    // Index by index: a strike started below may run game code that appends to the list.
    for (std::size_t i = 0; i < detectedEnemies.size();) {
        if (!Alive(detectedEnemies[i])) {
            detectedEnemies.erase(detectedEnemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float distance = Distance(from, detectedEnemies[i]->Transform().position()) - kDropMargin;
        if (distance > detectorRange) {
            detectedEnemies.erase(detectedEnemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (distance >= AttackRange || steering) continue;
        PlayerController* hero =
            dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
        if (hero == nullptr || HeroIsDown(*hero)) continue;
        const AnimationController* animation = hero->AnimationController.get();
        if (animation != nullptr && animation->InProgressAttack()) continue;
        // Turning first lets the strike's own search, run by the release, see the enemy in front.
        if (IEnemy* nearest = GetNearEnemy()) hero->transform().LookAt(nearest->Transform().position());
        Joystick::PointerUpAction.Raise();
    }

    if (GamePanelControllerEvents::ShowAttackTutorialAction.HasListeners()) {
        // The hint shows while the player steers among enemies: letting go is what makes him fight.
        GamePanelControllerEvents::ShowAttackTutorialAction.Raise(steering && !detectedEnemies.empty());
    }
}

}  // namespace hunt
