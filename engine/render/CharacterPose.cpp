#include "engine/render/CharacterPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/render/SceneRenderer.h"

namespace hunt {

namespace {
// Weights follow their targets over about this many seconds: quick, but never a snap.
constexpr float kBlendSeconds = 0.15f;

float Approach(float current, float target, float deltaTime, float seconds = kBlendSeconds) {
    return MoveTowards(current, target, deltaTime / seconds);
}

// Arm angle (degrees about X; negative lifts it back) through a swing: wind up slowly, strike fast,
// ease back.
float SwingAngle(float p) {
    if (p < 0.4f) return -110.0f * SmoothStep(0.0f, 1.0f, p / 0.4f);
    if (p < 0.6f) return -110.0f + 170.0f * SmoothStep(0.0f, 1.0f, (p - 0.4f) / 0.2f);
    return 60.0f * (1.0f - SmoothStep(0.0f, 1.0f, (p - 0.6f) / 0.4f));
}
float SwingTwist(float p) {
    if (p < 0.4f) return -15.0f * SmoothStep(0.0f, 1.0f, p / 0.4f);
    if (p < 0.6f) return -15.0f + 35.0f * SmoothStep(0.0f, 1.0f, (p - 0.4f) / 0.2f);
    return 20.0f * (1.0f - SmoothStep(0.0f, 1.0f, (p - 0.6f) / 0.4f));
}
}  // namespace

void CharacterPose::OnEnable() { scene().GetSystem<SceneRenderer>().Add(*this); }

void CharacterPose::OnDisable() {
    if (SceneRenderer* r = scene().FindSystem<SceneRenderer>()) r->Remove(*this);
    offsets_.clear();
    offsetsDue_ = false;
}

Animator* CharacterPose::FindAnimator() const {
    if (Animator* a = animator.get()) return a;
    return GetComponentInParent<Animator>();
}

void CharacterPose::LateUpdate() { Advance(Time::deltaTime); }

void CharacterPose::Push(Transform* part, const Vector3& position, const Quaternion& rotation) const {
    if (part == nullptr) return;
    for (auto& o : offsets_) {
        if (o.part == part) {
            o.position += position;
            o.rotation = o.rotation * rotation;
            return;
        }
    }
    offsets_.push_back({part, position, rotation});
}

void CharacterPose::Advance(float deltaTime) {
    Animator* a = FindAnimator();
    offsets_.clear();
    offsetsDue_ = false;
    if (a == nullptr) return;
    const float dt = std::max(deltaTime, 0.0f) * std::max(a->speed, 0.0f);

    if (a->rebindCount() != seenRebind_) {
        seenRebind_ = a->rebindCount();
        attackTime_ = -1.0f;
        run_ = kneel_ = death_ = dizzy_ = 0.0f;
        phase_ = 0.0f;
    }

    const float runTarget = Clamp01(a->GetFloat(speedParameter));
    run_ = Approach(run_, runTarget, dt);
    kneel_ = Approach(kneel_, a->GetBool(kneelParameter) ? 1.0f : 0.0f, dt, 0.25f);
    death_ = Approach(death_, a->GetBool(deathParameter) ? 1.0f : 0.0f, dt, 0.4f);
    dizzy_ = Approach(dizzy_, a->GetBool(dizzyParameter) ? 1.0f : 0.0f, dt, 0.2f);
    clock_ += dt;
    phase_ = std::fmod(phase_ + dt * stepRate * kPi * run_, 2.0f * kPi);

    if (attackTime_ < 0.0f && death_ <= 0.0f && a->ConsumeTrigger(attackTrigger)) attackTime_ = 0.0f;
    if (attackTime_ >= 0.0f) {
        attackTime_ += dt;
        if (attackTime_ >= attackDuration) attackTime_ = -1.0f;
    }

    step_.body = body.get();
    step_.head = head.get();
    step_.leftArm = leftArm.get();
    step_.rightArm = rightArm.get();
    step_.leftLeg = leftLeg.get();
    step_.rightLeg = rightLeg.get();
    step_.bobHeight = bobHeight;
    step_.kneelDrop = kneelDrop;
    step_.attack = attackTime_ >= 0.0f ? attackTime_ / attackDuration : -1.0f;
    offsetsDue_ = true;
}

void CharacterPose::BuildOffsets() const {
    offsetsDue_ = false;
    offsets_.clear();
    const Step& s = step_;
    // Run: the body rises on each step and leans into the run; limbs swing in opposition.
    const float swing = std::sin(phase_);
    const float idleBreath = static_cast<float>(std::sin(clock_ * 2.2)) * 0.01f * (1.0f - run_);
    Push(s.body, {0.0f, std::abs(swing) * s.bobHeight * run_ + idleBreath, 0.0f}, Euler(8.0f * run_, 0.0f, 0.0f));
    Push(s.leftLeg, {}, Euler(35.0f * swing * run_, 0.0f, 0.0f));
    Push(s.rightLeg, {}, Euler(-35.0f * swing * run_, 0.0f, 0.0f));
    Push(s.leftArm, {}, Euler(-30.0f * swing * run_, 0.0f, 0.0f));

    if (s.attack >= 0.0f) {
        const float p = s.attack;
        Push(s.rightArm, {}, Euler(SwingAngle(p), 0.0f, 0.0f));
        Push(s.body, {}, Euler(0.0f, SwingTwist(p), 0.0f));
    } else {
        Push(s.rightArm, {}, Euler(30.0f * swing * run_, 0.0f, 0.0f));
    }

    if (kneel_ > 0.0f) {
        Push(s.body, {0.0f, -s.kneelDrop * kneel_, 0.0f}, Euler(18.0f * kneel_, 0.0f, 0.0f));
        Push(s.leftLeg, {}, Euler(-75.0f * kneel_, 0.0f, 0.0f));
        Push(s.rightLeg, {}, Euler(85.0f * kneel_, 0.0f, 0.0f));
        Push(s.head, {}, Euler(20.0f * kneel_, 0.0f, 0.0f));
    }

    if (dizzy_ > 0.0f) {
        const float w = static_cast<float>(std::fmod(clock_ * 6.0, 2.0 * 3.141592653589793));
        Push(s.head, {}, Euler(std::cos(w) * 10.0f * dizzy_, 0.0f, std::sin(w) * 15.0f * dizzy_));
        Push(s.body, {}, Euler(0.0f, 0.0f, static_cast<float>(std::sin(clock_ * 3.0)) * 6.0f * dizzy_));
    }

    if (death_ > 0.0f) {
        // Topple sideways onto the ground, easing in so the fall speeds up like a real one.
        const float fall = death_ * death_;
        Push(s.body, {0.0f, 0.05f * fall, 0.0f}, Euler(0.0f, 0.0f, -90.0f * fall));
    }
}

}  // namespace hunt
