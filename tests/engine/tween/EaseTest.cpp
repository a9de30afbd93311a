// Eases: exact ends for every ease, the shapes of the families, overshoot where it belongs, curves.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace hunt {
namespace {

// The list is kept by hand: Linear plus ten families of three, 31 in all. The loops below cover
// what is named here, so a new ease has to be added to be tested.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// States which eases are expected to leave the range 0 to 1. The range test uses it in both
// directions: these must go outside, and the others must not.
bool Overshoots(Ease e) {
    return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::InElastic ||
           e == Ease::OutElastic || e == Ease::InOutElastic;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(EaseName(e));
        // Compared exactly, not within a tolerance, so that a finished ease lands on its end value
        // without a rounding remainder.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << "clamped before the start";
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << "clamped after the end";
        // Continuous at the ends: no jump right after the start or right before the end.
        EXPECT_NEAR(EaseValue(e, 1e-4f), 0.0f, 0.02f);
        // The tolerance leaves room for steep ends: a quarter circle is still about sqrt(0.0002) =
        // 0.014 short of 1 at this distance.
        EXPECT_NEAR(EaseValue(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(Ease, OnlyBackAndElasticLeaveTheRange) {
    for (Ease e : kAll) {
        SCOPED_TRACE(EaseName(e));
        // Both start at the limits of the range, so an ease that stays inside leaves them at
        // exactly 0 and 1.
        float lowest = 0.0f;
        float highest = 1.0f;
        for (int i = 0; i <= 1000; ++i) {
            // Dividing the counter avoids the error that adding 0.001 a thousand times would build
            // up, and makes the last sample exactly 1.
            const float v = EaseValue(e, static_cast<float>(i) / 1000.0f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        if (Overshoots(e)) {
            // One side is enough, because an In ease can dip below 0 without passing 1, and an Out
            // ease the other way round.
            EXPECT_TRUE(lowest < -0.01f || highest > 1.01f);
        } else {
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f + 1e-6f);
        }
    }
}

TEST(Ease, FamiliesMirrorEachOther) {
    // Out is In turned over, and InOut is symmetric about the middle.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}, {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(EaseName(f[0]));
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            // For the quadratic pair at t = 0.3, Out gives 0.51 and In at 0.7 gives 0.49, which
            // add up to 1.
            EXPECT_NEAR(EaseValue(f[1], t), 1.0f - EaseValue(f[0], 1.0f - t), 1e-4f);
            // At t = 0.5 both sides read the same point, so this also forces the middle to be 0.5.
            EXPECT_NEAR(EaseValue(f[2], 1.0f - t), 1.0f - EaseValue(f[2], t), 1e-4f);
        }
    }
}

TEST(Ease, KnownValues) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    // The first half of a cubic InOut is 4t³, and 4 × 0.015625 = 0.0625.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f) << "the first bounce touches the top";
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.6f), 1.1f, 0.01f) << "about 10 % past the end";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.0f), EaseValue(Ease::OutBack, 0.6f)) << "more overshoot, further";
}

TEST(Ease, CurvesSpanTheirKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(2.0f, 0.0f, 4.0f, 1.0f);
    // The input is a fraction of the span between the first and last key, not a curve time: 0.25
    // reads the curve at 2 + 0.25 × 2 = 2.5, where the line has risen to 0.25.
    EXPECT_NEAR(EaseValue(curve, 0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(EaseValue(curve, 1.0f), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(EaseValue(AnimationCurve(), 0.4f), 0.4f) << "no keys: linear";
}

}  // namespace
}  // namespace hunt
