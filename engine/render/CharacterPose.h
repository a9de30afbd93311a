// Poses a character built from parts (body, head, arms, legs) from its Animator's parameters:
// bobbing run, wind-up and swing on attack, kneel, fall on death, dizzy wobble. The pose is an
// offset on top of each part's own transform that only the renderer applies, so game logic (which
// never depends on a pose) sees the transforms it set.
//
// Parameters read (names configurable): `speedParameter` float 0..1 (share of full run speed),
// `attackTrigger` trigger (consumed when the swing starts), `kneelParameter`, `deathParameter`,
// `dizzyParameter` bools. The Animator's `speed` scales every motion.
//
// Lifecycle: put it on the character's root next to (or under) its Animator; assign the parts.
// It updates in LateUpdate with or without a window, so trigger consumption is the same headless.
// Missing parts are skipped; with only `body` set the whole model bobs, leans and falls.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class CharacterPose : public Component {
public:
    /// Null: the Animator on this object or a parent.
    Ref<Animator> animator;
    Ref<Transform> body;
    Ref<Transform> head;
    Ref<Transform> leftArm;
    Ref<Transform> rightArm;  ///< the weapon arm: it swings on attack
    Ref<Transform> leftLeg;
    Ref<Transform> rightLeg;

    std::string speedParameter = "Speed";
    std::string attackTrigger = "Attack";
    std::string kneelParameter = "Kneel";
    std::string deathParameter = "Death";
    std::string dizzyParameter = "Dizzy";

    /// Steps per second at full run.
    float stepRate = 2.4f;
    /// Metres the body rises at the top of each step at full run.
    float bobHeight = 0.08f;
    /// Seconds of one attack swing (wind-up, strike, recover).
    float attackDuration = 0.5f;
    /// Metres the body drops when kneeling.
    float kneelDrop = 0.3f;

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
    /// 0..1 through the running swing, or -1 when not attacking.
    float attackProgress() const { return attackTime_ < 0.0f ? -1.0f : attackTime_ / attackDuration; }
    float runWeight() const { return run_; }
    float kneelWeight() const { return kneel_; }
    float deathWeight() const { return death_; }
    float dizzyWeight() const { return dizzy_; }

    const char* TypeName() const override { return "CharacterPose"; }

private:
    Animator* FindAnimator() const;
    void Push(Transform* part, const Vector3& position, const Quaternion& rotation) const;
    void BuildOffsets() const;

    // What the last step leaves for the offsets: the parts and settings as they were then, and the
    // pose's state after it.
    struct Step {
        Transform* body = nullptr;
        Transform* head = nullptr;
        Transform* leftArm = nullptr;
        Transform* rightArm = nullptr;
        Transform* leftLeg = nullptr;
        Transform* rightLeg = nullptr;
        float bobHeight = 0.0f;
        float kneelDrop = 0.0f;
        float attack = -1.0f;  // 0..1 through the swing, or -1
    };
    Step step_;
    mutable std::vector<PartOffset> offsets_;
    mutable bool offsetsDue_ = false;
    float phase_ = 0.0f;  // radians of the run cycle
    double clock_ = 0.0;  // seconds, for wobbles; double so hours of play keep them smooth
    float attackTime_ = -1.0f;
    float run_ = 0.0f, kneel_ = 0.0f, death_ = 0.0f, dizzy_ = 0.0f;
    std::uint32_t seenRebind_ = 0;
};

}  // namespace hunt
