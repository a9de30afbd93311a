#include "game/hero/HeroStats.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "game/enemies/HitPointController.h"
#include "game/frame/GameStorage.h"

namespace hunt {

namespace {
// Damage numbers scatter around the character's head so several hits stay readable.
constexpr float kHitScatterRadius = 1.5f;
}  // namespace

void HeroStats::SetHealth(int health) {
    if (health > MaxHealth) MaxHealth = health;
    IsDead = health <= 0;
    Health = health;
}

void HeroStats::Damage(int count) {
    Health -= count;
    if (canPlayHit && gameStorageSO != nullptr) {
        const Vector3 at = transform().position() + kVector3Up + Random::InsideUnitSphere() * kHitScatterRadius;
        HitPointController::PlayHitPointAction.Raise(at, -count, gameStorageSO->GameParameters().ColorWarrning,
                                                     heartSprite, 1.0f);
    }
    if (Health <= 0) {
        Health = 0;
        Dead();
    }
    OnDamagedAction.Raise();
}

void HeroStats::Dead() {
    Health = 0;
    IsDead = true;
    OnDeathAction.Raise();
}

}  // namespace hunt
