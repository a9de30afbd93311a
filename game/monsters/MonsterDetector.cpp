#include "game/monsters/MonsterDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/hero/PlayerController.h"

namespace hunt {

MonsterDetector::MonsterDetector() { heroes.reserve(1); }

void MonsterDetector::Init() {
    if (SphereCollider* sphere = sphereTrigger.get()) sphere->radius = rangeDetector;
    if (check_) StopRoutine(check_);
    // A hidden monster watches nobody; showing it prepares it again, which starts the watch.
    if (gameObject().activeInHierarchy()) check_ = StartRoutine(CheckHeroes());
}

Routine MonsterDetector::CheckHeroes() {
    while (true) {
        // Most monsters watch nobody most of the time, and their world position is a walk up the
        // whole hierarchy: only worked out when there is someone to measure against.
        if (!heroes.empty()) {
            const Vector3 here = transform().position();
            const float leave = 2.0f * rangeDetector;
            std::erase_if(heroes, [&](const Ref<PlayerController>& hero) {
                return !hero || glm::distance(hero->transform().position(), here) > leave;
            });
        }
        co_await NextFrame();
    }
}

bool MonsterDetector::CountsAsHero(const std::string& tag) const {
    return std::find(enemiesTags.begin(), enemiesTags.end(), tag) != enemiesTags.end();
}

void MonsterDetector::OnTriggerEnter(Collider& other) {
    if (!CountsAsHero(other.tag())) return;
    PlayerController* hero = other.GetComponent<PlayerController>();
    if (hero == nullptr) return;
    const bool known = std::any_of(heroes.begin(), heroes.end(), [hero](const auto& h) { return h.get() == hero; });
    if (!known) heroes.emplace_back(hero);
    OnEnterEnemiesAction.Raise();
}

PlayerController* MonsterDetector::GetCurrencyTarget() {
    nearDistance = kFarAway;
    nearTarget = nullptr;
    const Vector3 here = transform().position();
    for (const Ref<PlayerController>& hero : heroes) {
        PlayerController* candidate = hero.get();
        if (candidate == nullptr) continue;
        tempDistance = glm::distance(candidate->transform().position(), here);
        distanceToTarget = tempDistance;
        if (tempDistance < nearDistance) {
            nearDistance = tempDistance;
            nearTarget = candidate;
        }
    }
    return nearTarget.get();
}

}  // namespace hunt
