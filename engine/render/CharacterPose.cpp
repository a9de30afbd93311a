#include "engine/render/CharacterPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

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

float Ease(float t) { return SmoothStep(0.0f, 1.0f, t); }

// Arm angle (degrees about X; negative lifts it back) through a swing: wind up slowly, strike fast,
// ease back.
float SwingAngle(float p) {
    if (p < 0.4f) return -110.0f * Ease(p / 0.4f);
    if (p < 0.6f) return -110.0f + 170.0f * Ease((p - 0.4f) / 0.2f);
    return 60.0f * (1.0f - Ease((p - 0.6f) / 0.4f));
}
float SwingTwist(float p) {
    if (p < 0.4f) return -15.0f * Ease(p / 0.4f);
    if (p < 0.6f) return -15.0f + 35.0f * Ease((p - 0.4f) / 0.2f);
    return 20.0f * (1.0f - Ease((p - 0.6f) / 0.4f));
}
// 0..1 of the wind-up: held until the strike, gone once it lands.
float WindUp(float p) {
    if (p < 0.4f) return Ease(p / 0.4f);
    return 1.0f - Ease((p - 0.4f) / 0.15f);
}

// A quadruped's lunge, in shares of the lunge distance: draw back a third, dart forward, settle.
float Lunge(float p) {
    if (p < 0.4f) return -(1.0f / 3.0f) * Ease(p / 0.4f);
    if (p < 0.6f) return -(1.0f / 3.0f) + (4.0f / 3.0f) * Ease((p - 0.4f) / 0.2f);
    return 1.0f - Ease((p - 0.6f) / 0.4f);
}
// How far the head goes down with it (negative: raised while drawing back).
float Dip(float p) {
    if (p < 0.4f) return -0.5f * Ease(p / 0.4f);
    if (p < 0.6f) return -0.5f + 1.5f * Ease((p - 0.4f) / 0.2f);
    return 1.0f - Ease((p - 0.6f) / 0.4f);
}
// The jaw opens through the wind-up and snaps shut as the lunge lands.
float JawOpen(float p) {
    if (p < 0.4f) return Ease(p / 0.4f);
    if (p < 0.5f) return 1.0f;
    return 1.0f - Ease((p - 0.5f) / 0.07f);
}
// A flinch is a quick jolt that eases back.
float Flinch(float h) { return h < 0.0f ? 0.0f : std::sin(kPi * std::sqrt(h)); }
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
        attackTime_ = hitTime_ = -1.0f;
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
    // A new hit restarts the flinch: blows in quick succession each show.
    if (death_ <= 0.0f && a->ConsumeTrigger(hitTrigger)) hitTime_ = 0.0f;
    if (hitTime_ >= 0.0f) {
        hitTime_ += dt;
        if (hitTime_ >= hitDuration) hitTime_ = -1.0f;
    }

    step_.body = body.get();
    step_.head = head.get();
    step_.leftArm = leftArm.get();
    step_.rightArm = rightArm.get();
    step_.leftLeg = leftLeg.get();
    step_.rightLeg = rightLeg.get();
    step_.tail = tail.get();
    step_.jaw = jaw.get();
    step_.gait = gait;
    step_.hangingArms = hangingArms;
    step_.bobHeight = bobHeight;
    step_.strideAngle = strideAngle;
    step_.lungeDistance = lungeDistance;
    step_.kneelDrop = kneelDrop;
    step_.fallLift = fallLift;
    step_.attack = attackTime_ >= 0.0f ? attackTime_ / attackDuration : -1.0f;
    step_.hit = hitTime_ >= 0.0f ? hitTime_ / hitDuration : -1.0f;
    offsetsDue_ = true;
}

void CharacterPose::BuildOffsets() const {
    offsetsDue_ = false;
    offsets_.clear();
    if (step_.gait == Gait::Quadruped) {
        BuildQuadrupedOffsets();
    } else {
        BuildBipedOffsets();
    }
    const Step& s = step_;

    // A flinch rocks the body back and throws the head up, whatever it is doing.
    if (const float f = Flinch(s.hit); f > 0.0f) {
        Push(s.body, {0.0f, 0.0f, -0.06f * f}, Euler(-9.0f * f, 0.0f, 0.0f));
        Push(s.head, {}, Euler(-18.0f * f, 0.0f, 0.0f));
    }

    if (dizzy_ > 0.0f) {
        const float w = static_cast<float>(std::fmod(clock_ * 6.0, 2.0 * 3.141592653589793));
        Push(s.head, {}, Euler(std::cos(w) * 10.0f * dizzy_, 0.0f, std::sin(w) * 15.0f * dizzy_));
        Push(s.body, {}, Euler(0.0f, 0.0f, static_cast<float>(std::sin(clock_ * 3.0)) * 6.0f * dizzy_));
    }

    if (death_ > 0.0f) {
        // Topple sideways onto the ground, easing in so the fall speeds up like a real one.
        const float fall = death_ * death_;
        Push(s.body, {0.0f, s.fallLift * fall, 0.0f}, Euler(0.0f, 0.0f, -90.0f * fall));
        if (s.gait == Gait::Quadruped) {
            // Legs go stiff and apart, the head lolls back.
            Push(s.leftArm, {}, Euler(-20.0f * fall, 0.0f, 0.0f));
            Push(s.rightArm, {}, Euler(-20.0f * fall, 0.0f, 0.0f));
            Push(s.leftLeg, {}, Euler(25.0f * fall, 0.0f, 0.0f));
            Push(s.rightLeg, {}, Euler(25.0f * fall, 0.0f, 0.0f));
            Push(s.head, {}, Euler(-15.0f * fall, 0.0f, 0.0f));
        }
    }
}

void CharacterPose::BuildBipedOffsets() const {
    const Step& s = step_;
    // Run: the body rises on each step and leans into the run; limbs swing in opposition.
    const float swing = std::sin(phase_);
    const float idleBreath = static_cast<float>(std::sin(clock_ * 2.2)) * 0.01f * (1.0f - run_);
    Push(s.body, {0.0f, std::abs(swing) * s.bobHeight * run_ + idleBreath, 0.0f}, Euler(8.0f * run_, 0.0f, 0.0f));
    Push(s.leftLeg, {}, Euler(s.strideAngle * swing * run_, 0.0f, 0.0f));
    Push(s.rightLeg, {}, Euler(-s.strideAngle * swing * run_, 0.0f, 0.0f));
    Push(s.leftArm, {}, Euler(-30.0f * swing * run_, 0.0f, 0.0f));

    if (s.attack >= 0.0f) {
        const float p = s.attack;
        // A hanging arm winds up the other way round: back and over the shoulder, then down in front.
        Push(s.rightArm, {}, Euler(s.hangingArms ? -SwingAngle(p) : SwingAngle(p), 0.0f, 0.0f));
        Push(s.body, {}, Euler(0.0f, SwingTwist(p), 0.0f));
        if (s.hangingArms) Push(s.leftArm, {}, Euler(-40.0f * WindUp(p), 0.0f, 0.0f));
    } else {
        Push(s.rightArm, {}, Euler(30.0f * swing * run_, 0.0f, 0.0f));
    }
    Push(s.tail, {}, Euler(15.0f * run_, static_cast<float>(std::sin(clock_ * 2.0)) * 12.0f, 0.0f));

    // Kneeling gives way to the fall, so a body that dies kneeling does not end up in the ground.
    if (const float k = kneel_ * (1.0f - death_); k > 0.0f) {
        Push(s.body, {0.0f, -s.kneelDrop * k, 0.0f}, Euler(18.0f * k, 0.0f, 0.0f));
        Push(s.leftLeg, {}, Euler(-75.0f * k, 0.0f, 0.0f));
        Push(s.rightLeg, {}, Euler(85.0f * k, 0.0f, 0.0f));
        Push(s.head, {}, Euler(20.0f * k, 0.0f, 0.0f));
    }
}

void CharacterPose::BuildQuadrupedOffsets() const {
    const Step& s = step_;
    // Trot: diagonal pairs swing together, the body rises on each pair's push (twice a cycle) and
    // rocks a little, the head nods with it.
    const float swing = std::sin(phase_);
    const float stride = s.strideAngle * swing * run_;
    const float idleBreath = static_cast<float>(std::sin(clock_ * 2.2)) * 0.01f * (1.0f - run_);
    const float rock = std::cos(2.0f * phase_) * run_;
    Push(s.body, {0.0f, std::abs(swing) * s.bobHeight * run_ + idleBreath, 0.0f}, Euler(2.5f * rock, 0.0f, 0.0f));
    Push(s.head, {}, Euler(6.0f * run_ + 4.0f * rock, 0.0f, 0.0f));
    Push(s.leftArm, {}, Euler(stride, 0.0f, 0.0f));
    Push(s.rightLeg, {}, Euler(stride, 0.0f, 0.0f));
    Push(s.rightArm, {}, Euler(-stride, 0.0f, 0.0f));
    Push(s.leftLeg, {}, Euler(-stride, 0.0f, 0.0f));
    const float sway = static_cast<float>(std::sin(clock_ * 2.5)) * 14.0f * (1.0f - run_) + 8.0f * swing * run_;
    Push(s.tail, {}, Euler(20.0f * run_, sway, 0.0f));

    if (s.attack >= 0.0f) {
        const float p = s.attack;
        const float dip = Dip(p);
        const float reach = std::max(dip, 0.0f);
        Push(s.body, {0.0f, 0.0f, Lunge(p) * s.lungeDistance}, Euler(6.0f * dip, 0.0f, 0.0f));
        Push(s.head, {}, Euler(22.0f * dip, 0.0f, 0.0f));
        Push(s.jaw, {}, Euler(35.0f * JawOpen(p), 0.0f, 0.0f));
        // Front legs reach into the lunge, hind legs push off.
        Push(s.leftArm, {}, Euler(-25.0f * reach, 0.0f, 0.0f));
        Push(s.rightArm, {}, Euler(-25.0f * reach, 0.0f, 0.0f));
        Push(s.leftLeg, {}, Euler(20.0f * reach, 0.0f, 0.0f));
        Push(s.rightLeg, {}, Euler(20.0f * reach, 0.0f, 0.0f));
    }

    // Beaten: down on its folded legs, front first, head and tail low. Gives way to the fall.
    if (const float k = kneel_ * (1.0f - death_); k > 0.0f) {
        Push(s.body, {0.0f, -s.kneelDrop * k, 0.0f}, Euler(10.0f * k, 0.0f, 0.0f));
        Push(s.leftArm, {}, Euler(80.0f * k, 0.0f, 0.0f));
        Push(s.rightArm, {}, Euler(80.0f * k, 0.0f, 0.0f));
        Push(s.leftLeg, {}, Euler(-65.0f * k, 0.0f, 0.0f));
        Push(s.rightLeg, {}, Euler(-65.0f * k, 0.0f, 0.0f));
        Push(s.head, {}, Euler(25.0f * k, 0.0f, 0.0f));
        Push(s.tail, {}, Euler(-30.0f * k, 0.0f, 0.0f));
    }
}

Vector3 CharacterPose::PosedPoint(const Transform& part, const Vector3& localPoint) const {
    const std::vector<PartOffset>& posed = offsets();
    Vector4 point(localPoint, 1.0f);
    for (const Transform* t = &part; t != nullptr; t = t->parent()) {
        Vector3 position = t->localPosition;
        Quaternion rotation = t->localRotation;
        for (const PartOffset& o : posed) {
            if (o.part != t) continue;
            position += o.position;
            rotation = rotation * o.rotation;
        }
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
        point = glm::scale(local, t->localScale) * point;
    }
    return Vector3(point);
}

}  // namespace hunt
