/*
 * Checks the animator's named parameters: values written by name read back, triggers hold until
 * taken, and a rebind returns everything to its declared default. Each test adds a fresh animator
 * to the fixture's scene and drives it through setters and getters alone. Reads are lenient about
 * a wrong name or type, while a write of the wrong type ends the process.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class AnimatorTest : public test::SceneFixture {
protected:
    // Hides the fixture's own Make, so the call inside must name the base class or it would call
    // itself.
    Animator& Make() { return SceneFixture::Make("hero").AddComponent<Animator>(); }
};

TEST_F(AnimatorTest, ParametersReadBackAndUnknownNamesReadAsZero) {
    Animator& a = Make();
    a.SetFloat("Speed", 0.75f);
    a.SetBool("Death", true);
    a.SetInteger("Combo", 3);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.75f);
    EXPECT_TRUE(a.GetBool("Death"));
    EXPECT_EQ(a.GetInteger("Combo"), 3);
    EXPECT_FLOAT_EQ(a.GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(a.GetBool("Missing"));
    EXPECT_FALSE(a.GetTrigger("Missing"));
    EXPECT_FALSE(a.HasParameter("Missing")) << "reading must not declare";
    EXPECT_FLOAT_EQ(a.GetFloat("Death"), 0.0f) << "a bool read as a float is not a float";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    Animator& a = Make();
    a.SetTrigger("Attack");
    Frames(3);
    EXPECT_TRUE(a.GetTrigger("Attack"));
    EXPECT_TRUE(a.ConsumeTrigger("Attack"));
    EXPECT_FALSE(a.GetTrigger("Attack"));
    EXPECT_FALSE(a.ConsumeTrigger("Attack")) << "one set, one consume";
    a.SetTrigger("Attack");
    // Setting twice and resetting once must leave nothing to consume; a counter would still hold
    // one.
    a.SetTrigger("Attack");
    a.ResetTrigger("Attack");
    EXPECT_FALSE(a.ConsumeTrigger("Attack")) << "triggers do not count";
}

TEST_F(AnimatorTest, RebindRestoresDeclaredDefaultsAndClearsTriggers) {
    Animator& a = Make();
    a.AddFloat("Speed", 1.0f);
    a.AddBool("Grounded", true);
    a.AddInteger("Weapon", 2);
    a.SetFloat("Speed", 0.1f);
    a.SetBool("Grounded", false);
    a.SetInteger("Weapon", 5);
    a.SetBool("Dizzy", true);  // declared by setting: default false
    a.SetTrigger("Hit");
    const auto before = a.rebindCount();
    a.Rebind();
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(a.GetBool("Grounded"));
    EXPECT_EQ(a.GetInteger("Weapon"), 2);
    EXPECT_FALSE(a.GetBool("Dizzy"));
    EXPECT_FALSE(a.GetTrigger("Hit"));
    EXPECT_NE(a.rebindCount(), before) << "poses watch this to drop running moves";
    // The five are Speed, Grounded, Weapon, Dizzy and Hit: a setter declares its parameter just as
    // an Add call does.
    EXPECT_EQ(a.parameters().size(), 5u) << "Rebind keeps the parameters, only resets values";
}

TEST_F(AnimatorTest, UsingAParameterAsAnotherTypeIsAProgrammerError) {
    Animator& a = Make();
    a.SetFloat("Speed", 1.0f);
    // The death runs in a child process, so the test program itself carries on.
    EXPECT_DEATH(a.SetBool("Speed", true), "matches the parameter's declared type");
}

}  // namespace
}  // namespace hunt
