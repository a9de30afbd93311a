// The four-legged gait, the lunge, the flinch, going down and the posed point, on small figures
// whose limbs hang from pivots at their joints, as the monsters are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/render/CharacterPose.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Signed degrees of a turn about X (what every limb swing is).
float Pitch(const Quaternion& q) {
    // A turn by t about X has x = sin(t/2) and w = cos(t/2), so twice the atan2 gives t back. This
    // holds only for turns purely about X, as y and z are ignored.
    float degrees = 2.0f * std::atan2(q.x, q.w) * kRad2Deg;
    // The doubled angle runs from -360 to 360, because q and -q are the same turn. A -30 degree
    // turn stored as x = 0.259, w = -0.966 gives 165 * 2 = 330, which the wrap brings back to -30.
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// The tests set parameters on the Animator, step frames and read what the pose made of them from
// its offsets. The pointers are null until Build has run, so each test calls it before anything
// else.
class CharacterPoseGaitTest : public test::SceneFixture {
protected:
    // Makes the figure in the current scene and overwrites every pointer below, so it can be
    // called again once the scene has been replaced. Front is +Z: the arms serve as front legs at
    // z = 0.3 and the legs as hind legs at z = -0.3.
    void Build(CharacterPose::Gait gait) {
        GameObject& root = Make("figure");
        animator = &root.AddComponent<Animator>();
        body = &Make("body", &root.transform()).transform();
        auto limb = [&](const char* name, Vector3 at) {
            Transform& t = Make(name, body).transform();
            t.localPosition = at;
            return &t;
        };
        head = limb("head", {0, 0.8f, 0.5f});
        jaw = limb("jaw", {0, -0.05f, 0.2f});
        // limb() hangs everything from the body, so the jaw is moved under the head to go along
        // with it.
        jaw->SetParent(head, false);
        leftArm = limb("leftArm", {-0.15f, 0.5f, 0.3f});
        rightArm = limb("rightArm", {0.15f, 0.5f, 0.3f});
        leftLeg = limb("leftLeg", {-0.15f, 0.5f, -0.3f});
        rightLeg = limb("rightLeg", {0.15f, 0.5f, -0.3f});
        tail = limb("tail", {0, 0.7f, -0.5f});
        pose = &root.AddComponent<CharacterPose>();
        pose->gait = gait;
        pose->body = body;
        pose->head = head;
        pose->jaw = jaw;
        pose->leftArm = leftArm;
        pose->rightArm = rightArm;
        pose->leftLeg = leftLeg;
        pose->rightLeg = rightLeg;
        pose->tail = tail;
    }
    // Searches the pose's list by transform. A part with no entry gives a default PartOffset, so
    // callers need not check for a missing one.
    CharacterPose::PartOffset Offset(const Transform* part) const {
        for (const auto& o : pose->offsets()) {
            if (o.part == part) return o;
        }
        return {};
    }
    float PitchOf(const Transform* part) const { return Pitch(Offset(part).rotation); }

    Animator* animator = nullptr;
    CharacterPose* pose = nullptr;
    Transform* body = nullptr;
    Transform* head = nullptr;
    Transform* jaw = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Transform* tail = nullptr;
};

TEST_F(CharacterPoseGaitTest, QuadrupedTrotsOnDiagonalPairs) {
    Build(CharacterPose::Gait::Quadruped);
    animator->SetFloat("Speed", 1.0f);
    Seconds(0.5f);  // up to full run
    // Both start at zero, the standing pitch, so they end up as the furthest swing to either side
    // of it.
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 60; ++i) {  // a whole stride cycle and more
        Frames(1);
        const float leftFront = PitchOf(leftArm);
        // Left front with right hind, right front with left hind, the two pairs opposite.
        EXPECT_NEAR(leftFront, PitchOf(rightLeg), 0.01f);
        EXPECT_NEAR(PitchOf(rightArm), PitchOf(leftLeg), 0.01f);
        EXPECT_NEAR(leftFront, -PitchOf(rightArm), 0.01f);
        lowest = std::min(lowest, leftFront);
        highest = std::max(highest, leftFront);
    }
    // Forward and back by the stride angle at full run.
    EXPECT_NEAR(highest, pose->strideAngle, 2.0f);
    // The tolerance leaves room for the peak of a swing falling between two sampled frames.
    EXPECT_NEAR(lowest, -pose->strideAngle, 2.0f);

    animator->SetFloat("Speed", 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(PitchOf(leftArm), 0.0f, 0.01f) << "standing legs are still";
}

TEST_F(CharacterPoseGaitTest, QuadrupedAttackIsALungeWithTheHeadDownNotAnArmSwing) {
    Build(CharacterPose::Gait::Quadruped);
    pose->attackDuration = 0.6f;
    animator->SetTrigger("Attack");
    // One frame lets the pose take the trigger and start the attack. Without it attackProgress()
    // would still be negative and the loop below would not run at all.
    Frames(1);
    EXPECT_FALSE(animator->GetTrigger("Attack"));
    float back = 0.0f, forward = 0.0f, headDown = 0.0f, jawOpen = 0.0f, leg = 0.0f, headAhead = 0.0f;
    bool drewBackFirst = false;
    // The progress is negative when no attack runs, so the loop ends with the attack. Each pass
    // samples first and steps last, so the checks after it read the first frame past the attack.
    while (pose->attackProgress() >= 0.0f) {
        const float z = Offset(body).position.z;
        back = std::min(back, z);
        // This has to stand between the two updates: back already includes this frame, while
        // forward is still zero until the first step in front. With z going -0.05, then 0.1, the
        // second pass sees back = -0.05 and sets the flag.
        if (z > 0.0f && forward == 0.0f) drewBackFirst = back < 0.0f;
        forward = std::max(forward, z);
        // The transform itself does not move with the pose, so the difference is purely what the
        // pose adds.
        headAhead = std::max(headAhead, pose->PosedPoint(*head).z - head->position().z);
        headDown = std::max(headDown, PitchOf(head));
        jawOpen = std::max(jawOpen, PitchOf(jaw));
        leg = std::max(leg, std::abs(PitchOf(rightArm)));
        Frames(1);
    }
    EXPECT_NEAR(forward, pose->lungeDistance, 0.02f) << "darts forward by the lunge distance";
    EXPECT_TRUE(drewBackFirst) << "draws back before it darts";
    EXPECT_GT(headAhead, pose->lungeDistance * 0.8f) << "where the head is drawn goes with the lunge";
    EXPECT_GT(headDown, 15.0f) << "the head goes down into the strike";
    EXPECT_GT(jawOpen, 25.0f) << "the jaw opens for the bite";
    EXPECT_LT(leg, 45.0f) << "a front leg reaches a little; it does not swing like a sword arm";
    EXPECT_NEAR(Offset(body).position.z, 0.0f, 1e-3f) << "back in place after the attack";
    EXPECT_NEAR(PitchOf(jaw), 0.0f, 0.01f) << "the jaw shut again";
}

TEST_F(CharacterPoseGaitTest, BeatenQuadrupedFoldsItsLegsAndGoesDown) {
    Build(CharacterPose::Gait::Quadruped);
    animator->SetBool("Kneel", true);
    Seconds(1.0f);
    EXPECT_NEAR(Offset(body).position.y, -pose->kneelDrop, 0.02f);
    // A leg hangs along -Y, so a positive pitch carries its foot towards -Z: at 60 degrees it is
    // sin 60 = 0.87 of the leg's length behind the pivot. Negative pitch carries it forward, as
    // for the hind legs below.
    EXPECT_GT(PitchOf(leftArm), 60.0f) << "front legs folded back under the chest";
    EXPECT_GT(PitchOf(rightArm), 60.0f);
    EXPECT_LT(PitchOf(leftLeg), -45.0f) << "hind legs folded forward under the belly";
    // The head and tail point opposite ways along Z, so opposite signs both mean down: positive
    // lowers the head, negative the tail.
    EXPECT_GT(PitchOf(head), 15.0f) << "head low";
    EXPECT_LT(PitchOf(tail), -15.0f) << "tail tucked";
}

// Dying while beaten is how a monster ends: the kneel gives way to the fall, so the body lies on
// its flank at the fall's lift instead of sinking by the kneel's drop.
TEST_F(CharacterPoseGaitTest, DeathFromKneelingLiesOnTheFlankForBothGaits) {
    for (const auto gait : {CharacterPose::Gait::Quadruped, CharacterPose::Gait::Biped}) {
        SCOPED_TRACE(gait == CharacterPose::Gait::Quadruped ? "quadruped" : "biped");
        // The loop was built on the old scene, so it goes before that scene is replaced. Build
        // then points the fixture at the new figure.
        loop.reset();
        scene = std::make_unique<Scene>();
        loop = std::make_unique<FrameLoop>(*scene);
        Build(gait);
        pose->fallLift = 0.25f;
        animator->SetBool("Kneel", true);
        Seconds(1.0f);
        animator->SetBool("Death", true);
        Seconds(1.5f);
        // The turned up vector has no height left only when the body has tipped a full 90 degrees.
        EXPECT_NEAR((Offset(body).rotation * kVector3Up).y, 0.0f, 1e-3f) << "on its side";
        EXPECT_NEAR(Offset(body).position.y, 0.25f, 0.02f);
    }
}

TEST_F(CharacterPoseGaitTest, HitFlinchesBackAndSettles) {
    Build(CharacterPose::Gait::Quadruped);
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_FALSE(animator->GetTrigger("Hit")) << "the pose took the trigger";
    float leanBack = 0.0f;
    // Negative progress means no flinch is running, as with the attack, so this covers the flinch
    // from its first frame to its last.
    while (pose->hitProgress() >= 0.0f) {
        leanBack = std::min(leanBack, PitchOf(body));
        EXPECT_LE(Offset(body).position.z, 1e-4f) << "a flinch only ever goes back";
        Frames(1);
    }
    EXPECT_LT(leanBack, -5.0f) << "the body rocks back";
    EXPECT_NEAR(PitchOf(body), 0.0f, 0.01f);

    // A death under way must leave the trigger unread, so the flag is still set a frame later and
    // no flinch has begun.
    animator->SetBool("Death", true);
    Seconds(0.5f);
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(animator->GetTrigger("Hit")) << "the dead do not flinch";
    EXPECT_LT(pose->hitProgress(), 0.0f);
}

// Where a hanging fist is through a throw: back behind the shoulder in the wind-up, out in front
// at the release. A weapon arm held forward keeps the people's swing (the wind-up lifts it).
TEST_F(CharacterPoseGaitTest, HangingArmWindsUpBehindAndStrikesInFront) {
    Build(CharacterPose::Gait::Biped);
    pose->hangingArms = true;
    pose->attackDuration = 1.0f;
    // The fist is not one of the pose's parts, so its posed place has to come from the offsets of
    // the arm and body above it.
    Transform& fist = Make("fist", rightArm).transform();
    fist.localPosition = {0, -0.5f, 0};
    const Vector3 shoulder = rightArm->position();

    animator->SetTrigger("Attack");
    Seconds(0.4f);  // the top of the wind-up
    const Vector3 wound = pose->PosedPoint(fist);
    // The fist is 0.5 from the shoulder, at y = -0.5 cos t and z = -0.5 sin t for an arm pitch t.
    // Leaving the body's own motion aside, the two checks together need t between 90 and about 156
    // degrees.
    EXPECT_LT(wound.z, shoulder.z - 0.2f) << "behind the shoulder";
    EXPECT_GT(wound.y, shoulder.y) << "over it";
    Seconds(0.2f);  // the strike has landed
    EXPECT_GT(pose->PosedPoint(fist).z, shoulder.z + 0.25f) << "out in front";
    EXPECT_NEAR(Distance(fist.position(), shoulder + Vector3(0, -0.5f, 0)), 0.0f, 1e-5f)
        << "the transforms stay where logic put them";

    pose->hangingArms = false;
    // The first swing was 0.6 s into its 1 s, so another second finishes it before the next
    // trigger is set.
    Seconds(1.0f);
    animator->SetTrigger("Attack");
    Seconds(0.4f);
    EXPECT_GT(pose->PosedPoint(fist).z, shoulder.z + 0.2f) << "the people's swing lifts the arm out in front";
}

TEST_F(CharacterPoseGaitTest, PosedPointIsThePlainPositionWithoutAnOffsetOnTheWay) {
    Build(CharacterPose::Gait::Biped);
    GameObject& root = pose->gameObject();
    // Moving and turning the root makes a mix-up of local and world axes show. The point (0.2,
    // 1.1, 0.4) under the root ends up at (3.4, 1.1, -2.2).
    root.transform().SetPositionAndRotation({3, 0, -2}, Euler(0, 90, 0));
    // Hung from the root beside the body, so no posed part lies between it and the root.
    Transform& loose = Make("loose", &root.transform()).transform();
    loose.localPosition = {0.2f, 1.0f, 0.4f};
    Frames(1);
    const Vector3 plain = loose.TransformPoint({0, 0.1f, 0});
    const Vector3 posed = pose->PosedPoint(loose, {0, 0.1f, 0});
    EXPECT_NEAR(Distance(posed, plain), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace hunt
