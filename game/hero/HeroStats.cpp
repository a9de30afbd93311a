/*
 * Keeps a character's health and death flag and drives the bar above it. Damage lowers the health,
 * lets Dead handle a killing hit, then refreshes the bar and raises OnDamagedAction. The bar is
 * shown through a routine that waits and then decides whether to hide it, and each new call
 * restarts that wait.
 */
#include "game/hero/HeroStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/enemies/HitPointController.h"
#include "game/frame/GameStorage.h"
#include "game/hero/HealthBar.h"

namespace hunt {

namespace {
// Damage numbers scatter around the character's head so several hits stay readable.
constexpr float kHitScatterRadius = 1.5f;
}  // namespace

void HeroStats::Awake() { ShowHealthBar(); }

// Awake comes before OnEnable, so the bar's object is off at the start even though Awake asks for
// it.
void HeroStats::OnEnable() {
    if (hunt::HealthBar* bar = healthBar.get()) bar->gameObject().SetActive(false);
}

void HeroStats::UpdateBar() {
    if (hunt::HealthBar* bar = healthBar.get()) bar->SetHealth(Health, MaxHealth);
}

// SetHealth(120) with a maximum of 100 makes both 120. No event is raised, and a hidden bar is fed
// but not shown.
void HeroStats::SetHealth(int health) {
    if (health > MaxHealth) MaxHealth = health;
    IsDead = health <= 0;
    Health = health;
    UpdateBar();
}

void HeroStats::Damage(int count) {
    // A body on the ground may still be inside a swing or a blast: it has nothing left to lose.
    if (IsDead) return;
    Health -= count;
    if (canPlayHit && gameStorageSO != nullptr) {
        const Vector3 at = transform().position() + kVector3Up + Random::InsideUnitSphere() * kHitScatterRadius;
        // The number is the whole hit, not the health lost: 25 points on a character with 10 left
        // shows -25.
        HitPointController::PlayHitPointAction.Raise(at, -count, gameStorageSO->GameParameters().ColorWarrning,
                                                     heartSprite, 1.0f);
    }
    if (Health <= 0) {
        Health = 0;
        Dead();
    }
    UpdateBar();
    ShowHealthBar();
    OnDamagedAction.Raise();
}

void HeroStats::Dead() {
    Health = 0;
    IsDead = true;
    ShowHealthBar(false);
    OnDeathAction.Raise();
}

void HeroStats::ShowHealthBar(bool show) {
    hunt::HealthBar* bar = healthBar.get();
    if (bar == nullptr) return;
    Transform& body = bar->transform();
    // A shrink left running would switch the bar off after it had been shown again.
    TweenManager::KillTarget(scene(), &body);
    if (show) {
        bar->gameObject().SetActive(true);
        UpdateBar();
        DOScale(body, 1.0f, kBarScaleSeconds);
    } else {
        Ref<GameObject> object = &bar->gameObject();
        DOScale(body, 0.0f, kBarScaleSeconds).OnComplete([object] {
            if (GameObject* o = object.get()) o->SetActive(false);
        });
    }
}

void HeroStats::ShowHealthBar() {
    if (!gameObject().activeInHierarchy()) return;
    StopRoutine(barTimer_);
    barTimer_ = StartRoutine(HealthBarTimer());
}

Routine HeroStats::HealthBarTimer() {
    if (Health > 0) ShowHealthBar(true);
    co_await WaitSecondsRealtime(kBarSeconds);
    // Health is read again after the wait, so healing meanwhile counts: at 60 of 100 the bar
    // stays, at 100 it goes.
    if (Health <= 0 || Health >= MaxHealth) ShowHealthBar(false);
}

}  // namespace hunt
