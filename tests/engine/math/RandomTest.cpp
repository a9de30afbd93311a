// Random numbers: fixed sequences per seed (recorded runs replay on every platform), the range
// conventions (int half-open, float inclusive) and the shapes' distributions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/math/Vector.h"

namespace hunt {
namespace {

TEST(Random, SequenceForASeedIsPinned) {
    // Reference values from an independent implementation of splitmix64 seeding + xoshiro256**.
    // Changing them changes every seeded run, so only change them on purpose.
    RandomGenerator zero(0);
    // Seed 0 is a useful case: xoshiro with an all-zero state would return only zeros, so the
    // seeding step has to spread the seed into a usable state.
    EXPECT_EQ(zero.NextUInt64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.NextUInt64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(zero.NextUInt64(), 0x1a5f849d4933e6e0ull);

    RandomGenerator ints(12345);
    const int expected[] = {74, 13, 96, 4, 55, 1, 15, 29};
    for (int value : expected) {
        EXPECT_EQ(ints.Range(0, 100), value);
    }
    RandomGenerator floats(12345);
    // The floats match the integers above for the same seed: 0.7438 and 0.1300 times 100 give 74
    // and 13. A change in how many draws a call uses would break one of the two lists.
    EXPECT_FLOAT_EQ(floats.value(), 0.7438081502914429f);
    EXPECT_FLOAT_EQ(floats.value(), 0.13004553318023682f);
}

TEST(Random, SameSeedSameRunDifferentSeedDifferentRun) {
    auto draw = [](RandomGenerator& rng) {
        float sum = 0.0f;
        for (int i = 0; i < 50; ++i) {
            // Mixing the kinds of call checks that each uses up the same draws on every run. C++
            // does not fix the order in which the three operands are evaluated, so the sum is only
            // compared within one build and not pinned to a number.
            sum += static_cast<float>(rng.Range(0, 1000)) + rng.Range(-5.0f, 5.0f) + rng.InsideUnitSphere().x;
        }
        return sum;
    };
    RandomGenerator a(99);
    RandomGenerator b(99);
    RandomGenerator c(100);
    EXPECT_EQ(draw(a), draw(b));
    // Equal state, not just equal sums, means that both generators will also agree on all later
    // draws.
    EXPECT_TRUE(a == b);
    EXPECT_NE(draw(a), draw(c));

    Random::InitState(99);
    RandomGenerator reference(99);
    for (int i = 0; i < 20; ++i) {
        // The wide range makes an accidental match between two unrelated sequences very unlikely.
        EXPECT_EQ(Random::Range(0, 1 << 30), reference.Range(0, 1 << 30));
    }
    Random::InitState(99);  // restarting the seed restarts the sequence
    EXPECT_EQ(Random::Range(0, 1 << 30), RandomGenerator(99).Range(0, 1 << 30));
}

TEST(Random, SavedStateReplays) {
    Random::InitState(5);
    // This is a copy, so later draws from the shared generator leave it untouched. Two draws
    // follow, and restoring has to undo both.
    const RandomGenerator saved = Random::state;
    const float first = Random::value();
    Random::value();
    Random::state = saved;
    EXPECT_EQ(Random::value(), first);
}

TEST(Random, NewGeneratorsFollowFromTheRunSeed) {
    Random::InitState(2024);
    // Seeds are handed out in sequence from the shared generator, so a generator's numbers depend
    // on how many seeds were taken before it. Reordering such calls changes a seeded run.
    RandomGenerator first(Random::NextSeed());
    RandomGenerator second(Random::NextSeed());
    Random::InitState(2024);
    RandomGenerator firstAgain(Random::NextSeed());
    EXPECT_TRUE(first == firstAgain);
    EXPECT_FALSE(first == second);
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
    RandomGenerator rng(1);
    int counts[5] = {};
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = rng.Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        // The ASSERTs above stop the test before a bad value could index outside the array.
        ++counts[v];
    }
    for (int count : counts) {
        // Each value is expected 2000 times, give or take 200. The seed is fixed, so the counts
        // are the same on every run.
        EXPECT_NEAR(count, kDraws / 5, kDraws / 5 * 0.1);  // about 7 standard deviations
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.Range(-3, 2);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 2);
        ASSERT_EQ(rng.Range(4, 5), 4);
    }
}

TEST(Random, IntRangeEdges) {
    RandomGenerator rng(3);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument, unlike the float version,
    // which accepts reversed bounds.
    EXPECT_EQ(rng.Range(7, 3), 7);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width is 4294967295, which does not fit in an int, so the difference has to be
        // computed in a wider or unsigned type.
        const int v = rng.Range(INT_MIN, INT_MAX);  // the widest range must not overflow
        EXPECT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeIsInclusiveAndSpread) {
    RandomGenerator rng(11);
    // The two start at the opposite ends, so the first draw replaces both unless it equals one of
    // them.
    float lowest = 1.0f;
    float highest = 0.0f;
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
        const float r = rng.Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        const float reversed = rng.Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // With 10000 draws the smallest is expected near 0.0001 and the largest near 0.9999, so these
    // limits leave about ten times that distance.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.01);
    EXPECT_EQ(rng.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, ShapesAreInsideAndUniform) {
    RandomGenerator rng(17);
    constexpr int kDraws = 20000;
    int sphereCore = 0;
    int circleCore = 0;
    Vector3 directionSum(0.0f);
    Vector3 forwardSum(0.0f);
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 inside = rng.InsideUnitSphere();
        ASSERT_LE(SqrMagnitude(inside), 1.0f);
        // The comparison adds 1 or 0, counting points in the inner half. Picking the radius
        // uniformly would put half of all points there and fail the shares checked below.
        sphereCore += Magnitude(inside) < 0.5f;

        const Vector2 disc = rng.InsideUnitCircle();
        ASSERT_LE(SqrMagnitude(disc), 1.0f);
        circleCore += Magnitude(disc) < 0.5f;

        const Vector3 direction = rng.OnUnitSphere();
        ASSERT_NEAR(Magnitude(direction), 1.0f, 1e-5f);
        directionSum += direction;

        const Quaternion q = rng.rotation();
        ASSERT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
        // Turning one fixed vector by uniform rotations gives uniform directions, so their average
        // must shrink towards zero just like that of the direct samples.
        forwardSum += q * kVector3Forward;
    }
    // A uniform ball has 1/8 of its points within half the radius, a uniform disc 1/4.
    EXPECT_NEAR(sphereCore / static_cast<double>(kDraws), 0.125, 0.01);
    EXPECT_NEAR(circleCore / static_cast<double>(kDraws), 0.25, 0.015);
    // The average of 20000 random unit vectors has a length of around 1 / sqrt(20000), or 0.007; a
    // bias towards one side would push it past the limit.
    EXPECT_LT(Magnitude(directionSum / static_cast<float>(kDraws)), 0.03f);
    EXPECT_LT(Magnitude(forwardSum / static_cast<float>(kDraws)), 0.03f);
}

TEST(Random, StaticShapesComeFromTheSharedGenerator) {
    Random::InitState(8);
    RandomGenerator reference(8);
    // Both sides must make the same calls in the same order. One extra or missing draw would shift
    // everything after it, so the last Range also confirms that the shapes used equal numbers of
    // draws.
    EXPECT_EQ(Random::InsideUnitSphere(), reference.InsideUnitSphere());
    EXPECT_EQ(Random::InsideUnitCircle(), reference.InsideUnitCircle());
    EXPECT_EQ(Random::OnUnitSphere(), reference.OnUnitSphere());
    EXPECT_EQ(Random::rotation(), reference.rotation());
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
}

}  // namespace
}  // namespace hunt
