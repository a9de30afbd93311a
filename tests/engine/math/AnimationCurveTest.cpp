// Curves: Hermite values between keys, held ends, tangents as slopes scaled by the segment
// length, and key editing keeping the order Evaluate relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace hunt {
namespace {

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.length(), 0);
    const AnimationCurve single{{2.0f, 7.0f, 3.0f, -3.0f}};
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) {
        EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
    }
}

TEST(AnimationCurve, ValuesBetweenAndBeyondKeys) {
    // A price curve by level: steep, then flattening, with slopes at the keys.
    const AnimationCurve curve{{1.0f, 10.0f, 0.0f, 0.0f}, {3.0f, 30.0f, 5.0f, 5.0f}, {5.0f, 40.0f, 0.0f, 0.0f}};
    const struct {
        float time;
        float expected;
    } cases[] = {
        {-5.0f, 10.0f},  // before the first key: held
        {1.0f, 10.0f},
        {3.0f, 30.0f},
        {5.0f, 40.0f},
        {9.0f, 40.0f},  // after the last key: held, not extrapolated by the tangent
        // s = 0.5, dt = 2: 0.5*10 + 0.5*30 + (-0.125)*2*5 = 18.75
        {2.0f, 18.75f},
        // s = 0.5, dt = 2: 0.5*30 + 0.125*2*5 + 0.5*40 = 36.25
        {4.0f, 36.25f},
        // s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
        {1.5f, 0.84375f * 10.0f + 0.15625f * 30.0f - 0.046875f * 2.0f * 5.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << c.time;
    }
}

TEST(AnimationCurve, TangentsAreSlopesPerTimeUnit) {
    // One out-tangent on a segment two units long: at its middle the tangent adds
    // h10 * dt * slope = 0.125 * 2 * 1 = 0.25 (0.125 if the segment length were forgotten).
    const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.25f, 1e-6f);
    // Leaving the first key the curve rises with the tangent's slope.
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0.0f)) / h, 1.0f, 1e-2f);
}

TEST(AnimationCurve, UsesOutTangentOfLeftKeyAndInTangentOfRightKey) {
    // The tangents facing away from the segment are steep; if they were picked up the curve would move.
    const AnimationCurve curve{{0.0f, 0.0f, 50.0f, 0.0f}, {1.0f, 0.0f, 0.0f, -50.0f}};
    for (float t : {0.25f, 0.5f, 0.75f}) {
        EXPECT_EQ(curve.Evaluate(t), 0.0f) << t;
    }
    const AnimationCurve arriving{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 4.0f, 0.0f}};
    EXPECT_NEAR(arriving.Evaluate(0.5f), -0.125f * 4.0f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 9.0f, inf, 0.0f}};
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, KeysSharingATimeMakeAJump) {
    const AnimationCurve curve(std::vector<Keyframe>{{1.0f, 10.0f}, {0.0f, 0.0f}, {1.0f, 20.0f}, {2.0f, 20.0f}});
    EXPECT_LT(curve.Evaluate(0.999f), 10.0f + 1e-3f);
    EXPECT_EQ(curve.Evaluate(1.0f), 20.0f);  // takes the later key from the jump on
}

TEST(AnimationCurve, BadTimeFallsOnTheFirstKey) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 4.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
}

TEST(AnimationCurve, ConstructorSortsKeysFromContent) {
    const AnimationCurve curve(std::vector<Keyframe>{{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[1].time, 1.0f);
    EXPECT_EQ(curve.keys[2].time, 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesDuplicateTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(5.0f, 50.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe{3.0f, 30.0f, 1.0f, 1.0f}), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 99.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys[1].value, 30.0f);
    EXPECT_EQ(curve.keys[2].time, 5.0f);
}

TEST(AnimationCurve, MoveKeyResortsAndKeepsTimesUnique) {
    AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}};
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(curve.keys[0].time, 1.0f);
    EXPECT_EQ(curve.keys[2].value, 30.0f);
    // Onto an occupied time: the value changes, the time stays.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.0f, 15.0f}), 0);
    EXPECT_EQ(curve.keys[0].time, 1.0f);
    EXPECT_EQ(curve.keys[0].value, 15.0f);
    curve.RemoveKey(1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[1].time, 3.0f);
}

TEST(AnimationCurve, FactoryCurves) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 10.0f);
    for (float t : {0.5f, 1.0f, 2.0f, 3.7f}) {
        EXPECT_NEAR(line.Evaluate(t), 2.0f + 2.0f * t, 1e-5f) << t;
    }
    EXPECT_EQ(line.keys[0].outTangent, 2.0f);
    EXPECT_EQ(line.keys[1].inTangent, 2.0f);

    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
    EXPECT_EQ(flat.Evaluate(0.3f), 3.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-6f);  // slow start
    EXPECT_NEAR(ease.Evaluate(1.5f), 0.84375f, 1e-6f);  // slow finish
}

}  // namespace
}  // namespace hunt
