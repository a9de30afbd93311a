/*
 * Eases a villager's walk blend and draws idle and walk styles from lists of keys, which are
 * shuffled in place before one is picked.
 */
#include "game/visitors/VisitorAnimatorController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

void VisitorAnimatorController::SetMove(float _move) {
    Animator* target = animator.get();
    if (target == nullptr) return;
    const float current = target->GetFloat(kMoveParameter);
    // At 60 frames per second the share is about 0.33, so a third of the gap closes each frame.
    // From 0.05 s per frame upwards it clamps to 1 and the blend lands on its goal without
    // overshooting.
    const float share = std::clamp(20.0f * Time::deltaTime, 0.0f, 1.0f);
    target->SetFloat(kMoveParameter, current + (_move - current) * share);
}

void VisitorAnimatorController::SetRandomIdle() { SetRandomKey(idleTypeKeys, kIdleTypeParameter); }

void VisitorAnimatorController::SetRandomWalk() { SetRandomKey(walkTypeKeys, kWalkTypeParameter); }

void VisitorAnimatorController::SetRandomKey(std::vector<float>& keys, const char* parameter) {
    Animator* target = animator.get();
    // A villager authored without styles simply keeps the one it has.
    if (target == nullptr || keys.empty()) return;
    DependencyContainer::Shuffle(keys);
    target->SetFloat(parameter, keys[static_cast<std::size_t>(Random::Range(0, static_cast<int>(keys.size())))]);
}

}  // namespace hunt
