// Scalar helpers: wrapping, angle arithmetic, rounding and damping, where off-by-sign and
// wrap-around mistakes hide.
#include <gtest/gtest.h>

#include "engine/math/Scalar.h"

namespace hunt {
namespace {

// One row of the table. A plain function pointer fits because Repeat, PingPong and DeltaAngle all
// take two floats, but the meaning of a and b depends on the row: value and length for the first
// two, start and end angle for DeltaAngle.
struct WrapCase {
    const char* name;
    float (*fn)(float, float);
    float a;
    float b;
    float expected;
};

TEST(Scalar, WrappingAndAngleDifferences) {
    // PingPong with length 2 repeats every 4, so 3 folds back to 4 - 3 = 1 and 5 wraps to 1.
    // DeltaAngle brings the difference into the half turn either side of zero: 10 - 350 = -340,
    // plus 360 is 20. An exact half turn reads as +180.
    const WrapCase cases[] = {
        {"Repeat negative", Repeat, -1.0f, 360.0f, 359.0f},
        {"Repeat past two turns", Repeat, 725.0f, 360.0f, 5.0f},
        {"Repeat exact multiple", Repeat, 720.0f, 360.0f, 0.0f},
        {"PingPong rising", PingPong, 1.5f, 2.0f, 1.5f},
        {"PingPong falling", PingPong, 3.0f, 2.0f, 1.0f},
        {"PingPong second bounce", PingPong, 5.0f, 2.0f, 1.0f},
        {"PingPong negative", PingPong, -0.5f, 2.0f, 0.5f},
        {"DeltaAngle across zero", DeltaAngle, 350.0f, 10.0f, 20.0f},
        {"DeltaAngle backwards across zero", DeltaAngle, 10.0f, 350.0f, -20.0f},
        {"DeltaAngle half turn", DeltaAngle, 0.0f, 180.0f, 180.0f},
        {"DeltaAngle many turns", DeltaAngle, 0.0f, 725.0f, 5.0f},
        {"DeltaAngle negative inputs", DeltaAngle, -90.0f, 90.0f, 180.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.fn(c.a, c.b), c.expected, 1e-4f) << c.name;
    }
}

TEST(Scalar, AngleStepsTakeTheShortWayAndLandExactly) {
    EXPECT_NEAR(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);  // short way, not wrapped
    EXPECT_NEAR(LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);  // t clamped to 1
    EXPECT_NEAR(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as it was passed in, 10
    // and not 370. Partial steps count on from the start angle without wrapping.
    EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_NEAR(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

TEST(Scalar, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);  // negative step backs away
}

TEST(Scalar, ClampAndInverseLerpEdges) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    // 0.5 lies outside both ends of this range, so the result shows which bound wins: the lower
    // one, 1.
    EXPECT_EQ(Clamp(0.5f, 1.0f, 0.0f), 1.0f);  // reversed range is defined, not UB
    // With equal ends the usual (value - a) / (b - a) would be 0 / 0, so 0 is the agreed answer.
    // Falling ranges work as well: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
}

TEST(Scalar, RoundingSendsHalvesToEven) {
    // The negative rows tell floor from a cast to int: -2.6 truncates to -2 but must floor to -3.
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const struct {
        float in;
        int round, floor, ceil;
    } cases[] = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3}, {0.5f, 0, 0, 1}, {-0.5f, 0, -1, 0},
        {1.5f, 2, 1, 2}, {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3},     {-2.6f, -3, -3, -2}, {7.0f, 7, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Scalar, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // A gap of 0.5 passes here because it is 5e-7 of a million, while the smaller gap of 1e-4 next
    // to 1 is refused.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    // Zero counts as positive, so Sign gives no 0 that would wipe out a product.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

TEST(Scalar, SmoothDampSettlesOnTargetWithoutOvershoot) {
    for (float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 600; ++frame) {
            value = SmoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
            // Multiplying by the sign folds both targets into one upper bound: at -4 on the way to
            // -10 the left side is 4, still below 10.
            EXPECT_LE(value * Sign(target), std::fabs(target)) << "overshot at frame " << frame;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }
}

TEST(Scalar, SmoothDampHonoursSpeedCapAndZeroStep) {
    // Chasing a far target at 5 units/s for 3 s covers at most 15 units, not the 1000 an uncapped
    // spring would jump.
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        value = SmoothDamp(value, 1000.0f, velocity, 0.1f, 1.0f / 60.0f, 5.0f);
    }
    EXPECT_LE(velocity, 5.0f);
    // Together with the check above, this shows the chase runs close to the cap of 5 instead of
    // merely staying under it.
    EXPECT_GT(velocity, 4.0f);
    EXPECT_GT(value, 12.0f);
    EXPECT_LT(value, 15.0f);
    velocity = 3.0f;
    // A step of zero length must hand back the value and leave the velocity alone, compared
    // exactly, since a speed worked out by dividing by that step would not be finite.
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(Scalar, SmoothStepIsFlatAtEnds) {
    EXPECT_EQ(SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10. Plain Lerp
    // would give 2.5.
    EXPECT_NEAR(SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
}

}  // namespace
}  // namespace hunt
