/*
 * Moves, fades and pulses the target marker: LateUpdate does the first two from the current
 * target, while a looping tween started in OnEnable does the third.
 */
#include "game/hero/AttackTarget.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace hunt {

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kFadeSpeed = 10.0f;
}  // namespace

void AttackTarget::Awake() { transform().SetParent(nullptr, true); }

void AttackTarget::OnEnable() {
    if (Transform* body = bodyTransform.get()) {
        // A pulse killed midway leaves the body anywhere between 1 and 1.2, so the scale is reset
        // first.
        body->localScale = Vector3(1.0f);
        pulse_ = DOScale(*body, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
}

void AttackTarget::OnDisable() { pulse_.Kill(); }

void AttackTarget::LateUpdate() {
    const Transform* target = attackTargetTransform.get();
    if (target != nullptr) {
        // A 0.02 s frame at speed 25 covers half the distance; the cap stops long frames from
        // overshooting.
        transform().SetPosition(
            Lerp(transform().position(), target->position(), std::min(1.0f, Time::deltaTime * smoothMoveSpeed)));
    }
    if (hunt::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = Lerp(group->alpha, target != nullptr ? 1.0f : 0.0f, Time::deltaTime * kFadeSpeed);
    }
}

}  // namespace hunt
