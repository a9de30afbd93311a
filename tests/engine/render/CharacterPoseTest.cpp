/*
 * Drives a small figure of a body and one arm through Animator parameters and checks the offsets
 * the pose gives them. Parameters take effect when a frame is stepped, so each check follows
 * Frames or Seconds. Triggers are used up by the pose when it acts on them, and stay set when it
 * refuses.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/render/CharacterPose.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class CharacterPoseTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& root = Make("hero");
        animator = &root.AddComponent<Animator>();
        body = &Make("body", &root.transform()).transform();
        arm = &Make("arm", body).transform();
        pose = &root.AddComponent<CharacterPose>();
        pose->body = body;
        pose->rightArm = arm;
    }
    // Returns a pointer into the pose's own list, or null when the part has no entry. Look it up
    // again after stepping frames instead of keeping it.
    const CharacterPose::PartOffset* OffsetOf(const Transform* part) const {
        for (const auto& o : pose->offsets()) {
            if (o.part == part) return &o;
        }
        return nullptr;
    }
    Animator* animator = nullptr;
    CharacterPose* pose = nullptr;
    Transform* body = nullptr;
    Transform* arm = nullptr;
};

TEST_F(CharacterPoseTest, AttackTriggerStartsOneSwingAndIsConsumed) {
    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_FALSE(animator->GetTrigger("Attack")) << "the pose took the trigger";
    EXPECT_GE(pose->attackProgress(), 0.0f);
    Seconds(0.2f);  // wind-up: the arm goes back (negative pitch)
    ASSERT_NE(OffsetOf(arm), nullptr);
    // Euler angles read here from 0 to 360, so a pitch of -60 comes out as 300. The two bounds,
    // 180 and 315, mean back by more than 45 degrees.
    EXPECT_LT(EulerAngles(OffsetOf(arm)->rotation).x, 360.0f - 45.0f);
    EXPECT_GT(EulerAngles(OffsetOf(arm)->rotation).x, 180.0f);
    Seconds(0.35f);
    EXPECT_LT(pose->attackProgress(), 0.0f) << "one swing lasts attackDuration";
    EXPECT_EQ(arm->localRotation, kQuaternionIdentity) << "poses never touch the transforms";
}

TEST_F(CharacterPoseTest, DeathTopplesAndRebindStandsUpAgain) {
    animator->SetBool("Death", true);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(pose->deathWeight(), 1.0f);
    const Vector3 up = OffsetOf(body)->rotation * kVector3Up;
    EXPECT_NEAR(up.y, 0.0f, 1e-3f) << "lying on its side";
    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_TRUE(animator->GetTrigger("Attack")) << "the dead do not swing";

    // Rebind clears the Death parameter, so the next frame finds the figure alive and upright at
    // once, with no easing back.
    animator->Rebind();
    Frames(1);
    EXPECT_FLOAT_EQ(pose->deathWeight(), 0.0f);
    EXPECT_NEAR((OffsetOf(body)->rotation * kVector3Up).y, 1.0f, 1e-3f);
}

TEST_F(CharacterPoseTest, RunBobsTheBodyAndSpeedZeroFreezes) {
    animator->SetFloat("Speed", 1.0f);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        highest = std::max(highest, OffsetOf(body)->position.y);
    }
    EXPECT_NEAR(highest, pose->bobHeight, 0.02f);
    animator->speed = 0.0f;
    // Taken by value, so it keeps the old position while the frames below run.
    const Vector3 frozen = OffsetOf(body)->position;
    Frames(10);
    EXPECT_EQ(OffsetOf(body)->position, frozen);
}

}  // namespace
}  // namespace hunt
