// Poses a character built from parts (body, head, arms, legs, tail, jaw) from its Animator's
// parameters: bobbing run, the attack, a flinch when hit, kneel, fall on death, dizzy wobble. The
// pose is an offset on top of each part's own transform that only the renderer applies, so game
// logic (which never depends on a pose) sees the transforms it set.
//
// Two gaits. A biped (people, and monsters that walk upright) swings arms against legs and
// attacks with the right arm; a quadruped trots on diagonal leg pairs, with `leftArm`/`rightArm`
// as its front legs, and attacks with a lunge: it draws back, darts forward head down, snaps its
// jaw. Parts built to be posed hang from a pivot at their joint (shoulder, hip, neck, rump), so a
// rotation swings them about that joint.
//
// Parameters read (names configurable): `speedParameter` float 0..1 (share of full run speed),
// `attackTrigger` and `hitTrigger` triggers (consumed when the move starts; the dead take
// neither), `kneelParameter`, `deathParameter`, `dizzyParameter` bools. The Animator's `speed`
// scales every motion.
//
// Lifecycle: put it on the character's root next to (or under) its Animator; assign the parts.
// It updates in LateUpdate with or without a window, so trigger consumption is the same headless.
// Missing parts are skipped; with only `body` set the whole model bobs, leans and falls. The
// defaults are the people's settings.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class CharacterPose : public Component {
public:
    enum class Gait {
        Biped,      ///< arms and legs swing in opposition; the right arm strikes
        Quadruped,  ///< diagonal leg pairs (arms are the front legs); the attack is a lunge
    };

    /// Null: the Animator on this object or a parent.
    Ref<Animator> animator;
    Ref<Transform> body;
    Ref<Transform> head;
    Ref<Transform> leftArm;   ///< a quadruped's left front leg
    Ref<Transform> rightArm;  ///< the weapon arm (it swings on attack); a quadruped's right front leg
    Ref<Transform> leftLeg;   ///< a quadruped's left hind leg
    Ref<Transform> rightLeg;  ///< a quadruped's right hind leg
    /// Hangs back from the rump (its length along -Z): sways at rest, streams out at a run.
    Ref<Transform> tail;
    /// Opens downwards for a bite (its length along +Z from the hinge).
    Ref<Transform> jaw;

    Gait gait = Gait::Biped;
    /// Arms hang from the shoulder (fists, claws) instead of holding a weapon out in front: the
    /// strike winds back over the shoulder and comes down in front, as a throw or a claw does.
    bool hangingArms = false;

    std::string speedParameter = "Speed";
    std::string attackTrigger = "Attack";
    std::string hitTrigger = "Hit";
    std::string kneelParameter = "Kneel";
    std::string deathParameter = "Death";
    std::string dizzyParameter = "Dizzy";

    /// Steps per second at full run.
    float stepRate = 2.4f;
    /// Metres the body rises at the top of each step at full run.
    float bobHeight = 0.08f;
    /// Degrees each leg swings either way at full run.
    float strideAngle = 35.0f;
    /// Seconds of one attack (wind-up, strike, recover); the strike lands at 40..60 % of it.
    float attackDuration = 0.5f;
    /// Metres a quadruped's body darts forward at the height of its lunge (it draws back a third
    /// of that first).
    float lungeDistance = 0.35f;
    /// Seconds of one flinch when hit.
    float hitDuration = 0.3f;
    /// Metres the body drops when kneeling.
    float kneelDrop = 0.3f;
    /// Metres the body rises as it topples on death: about half its width, so it lies on its flank
    /// instead of sinking into the ground.
    float fallLift = 0.05f;

    struct PartOffset {
        Transform* part = nullptr;
        Vector3 position{0.0f};                       ///< added to the local position
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< applied after the local rotation
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// One pose step of `deltaTime` seconds (LateUpdate passes the frame time).
    void Advance(float deltaTime);

    /// This frame's offsets, one per assigned part. Worked out when first asked for after a step:
    /// only the renderer needs them, and a headless run never asks.
    const std::vector<PartOffset>& offsets() const {
        if (offsetsDue_) BuildOffsets();
        return offsets_;
    }
    /// Where `localPoint` of `part` is drawn this frame: its world position with this pose's
    /// offsets on `part` and its parents. What leaves a posed hand (a thrown rock, a spark) starts
    /// here rather than at the unposed transform.
    Vector3 PosedPoint(const Transform& part, const Vector3& localPoint = Vector3(0.0f)) const;

    /// 0..1 through the running attack, or -1 when not attacking.
    float attackProgress() const { return attackTime_ < 0.0f ? -1.0f : attackTime_ / attackDuration; }
    /// 0..1 through the running flinch, or -1.
    float hitProgress() const { return hitTime_ < 0.0f ? -1.0f : hitTime_ / hitDuration; }
    float runWeight() const { return run_; }
    float kneelWeight() const { return kneel_; }
    float deathWeight() const { return death_; }
    float dizzyWeight() const { return dizzy_; }

    const char* TypeName() const override { return "CharacterPose"; }

private:
    Animator* FindAnimator() const;
    void Push(Transform* part, const Vector3& position, const Quaternion& rotation) const;
    void BuildOffsets() const;
    void BuildBipedOffsets() const;
    void BuildQuadrupedOffsets() const;

    // What the last step leaves for the offsets: the parts and settings as they were then, and the
    // pose's state after it.
    struct Step {
        Transform* body = nullptr;
        Transform* head = nullptr;
        Transform* leftArm = nullptr;
        Transform* rightArm = nullptr;
        Transform* leftLeg = nullptr;
        Transform* rightLeg = nullptr;
        Transform* tail = nullptr;
        Transform* jaw = nullptr;
        Gait gait = Gait::Biped;
        bool hangingArms = false;
        float bobHeight = 0.0f;
        float strideAngle = 0.0f;
        float lungeDistance = 0.0f;
        float kneelDrop = 0.0f;
        float fallLift = 0.0f;
        float attack = -1.0f;  // 0..1 through the swing, or -1
        float hit = -1.0f;     // 0..1 through the flinch, or -1
    };
    Step step_;
    mutable std::vector<PartOffset> offsets_;
    mutable bool offsetsDue_ = false;
    float phase_ = 0.0f;  // radians of the run cycle
    double clock_ = 0.0;  // seconds, for wobbles; double so hours of play keep them smooth
    float attackTime_ = -1.0f;
    float hitTime_ = -1.0f;
    float run_ = 0.0f, kneel_ = 0.0f, death_ = 0.0f, dizzy_ = 0.0f;
    std::uint32_t seenRebind_ = 0;
};

}  // namespace hunt
