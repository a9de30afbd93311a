// Vector helpers: the zero rule, left-handed cross products, angles and steps that must not
// overshoot or produce NaN from a collapsed vector.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace hunt {
namespace {

// A tolerance of 0 demands equal components, though +0 and -0 still match. A NaN component fails
// at any tolerance, because its difference is never within the bound.
void ExpectVecNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector, ZeroRuleIsSquaredLengthBelowOneTenBillionth) {
    const struct {
        Vector3 v;
        bool zero;
    } cases[] = {
        {{0, 0, 0}, true},
        {{3e-6f, 0, 0}, true},           // squared 9e-12
        {{5e-6f, 5e-6f, 5e-6f}, true},   // squared 7.5e-11: the sum counts, not each axis
        {{7e-6f, 7e-6f, 7e-6f}, false},  // squared 1.47e-10
        {{2e-5f, 0, 0}, false},
        {{0, -1, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsZero(c.v), c.zero) << c.v.x << "," << c.v.y << "," << c.v.z;
    }
    EXPECT_TRUE(IsZero(Vector2(3e-6f, 3e-6f)));
    // The 2D rule also sums the squares: each axis alone squares to about 1e-10, right at the
    // limit, but together they make 2e-10 and count as a real direction.
    EXPECT_FALSE(IsZero(Vector2(1e-5f, 1e-5f)));
}

TEST(Vector, NormalizedKeepsZeroVectorsZero) {
    ExpectVecNear(Normalized(Vector3(0, 0, 0)), {0, 0, 0}, 0.0f);
    ExpectVecNear(Normalized(Vector3(3e-6f, 0, 0)), {0, 0, 0}, 0.0f);  // below the rule: no blown-up noise
    // The length is 5, so the parts become 3/5 and 4/5.
    ExpectVecNear(Normalized(Vector3(3, 0, 4)), {0.6f, 0, 0.8f});
    const Vector2 flat = Normalized(Vector2(0, 0));
    EXPECT_EQ(flat, Vector2(0, 0));
    EXPECT_NEAR(Magnitude(Normalized(Vector2(-2, 7))), 1.0f, 1e-6f);
}

// The first three products go round the axes in cyclic order and give the third axis; the last
// swaps its operands and so flips the sign. Zero tolerance is fair because the components are just
// 0, 1 and -1.
TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    ExpectVecNear(Cross(kVector3Up, kVector3Forward), kVector3Right, 0.0f);
    ExpectVecNear(Cross(kVector3Forward, kVector3Right), kVector3Up, 0.0f);
    ExpectVecNear(Cross(kVector3Right, kVector3Up), kVector3Forward, 0.0f);
    ExpectVecNear(Cross(kVector3Forward, kVector3Up), kVector3Left, 0.0f);
}

TEST(Vector, AnglesAreDegreesAndPreciseAtTheExtremes) {
    EXPECT_NEAR(Angle(kVector3Forward, kVector3Right), 90.0f, 1e-5f);
    EXPECT_NEAR(Angle(kVector3Forward, kVector3Back), 180.0f, 1e-5f);
    EXPECT_NEAR(Angle(Vector3(0, 0, 5), Vector3(1, 0, 1)), 45.0f, 1e-4f);
    // 0.01 degree apart: acos of the dot would read 0 or ~0.02 in float.
    const Vector3 tilted = AngleAxis(0.01f, kVector3Up) * kVector3Forward;
    // The cosine of 0.01 degrees is about 1 - 1.5e-8, but the closest float below 1 is about 1 -
    // 6e-8, so a dot product cannot hold an angle this small.
    EXPECT_NEAR(Angle(kVector3Forward, tilted), 0.01f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 so that callers get a number and
    // not NaN.
    EXPECT_EQ(Angle(kVector3Zero, kVector3Forward), 0.0f);
    EXPECT_NEAR(Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-4f);
}

TEST(Vector, SignedAngleAgreesWithYawDirection) {
    EXPECT_NEAR(SignedAngle(kVector3Forward, kVector3Right, kVector3Up), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(kVector3Forward, kVector3Left, kVector3Up), -90.0f, 1e-4f);
    // The yaws stay short of a half turn, where +180 and -180 are the same direction and the sign
    // would hang on rounding.
    for (float yaw : {-170.0f, -45.0f, 0.0f, 30.0f, 120.0f, 179.0f}) {
        const Vector3 turned = Euler(0, yaw, 0) * kVector3Forward;
        EXPECT_NEAR(SignedAngle(kVector3Forward, turned, kVector3Up), yaw, 1e-3f) << yaw;
    }
    // In 2D there is no axis to pass: turning from +x towards +y is positive.
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
}

TEST(Vector, MoveTowardsLandsExactlyAndNeverOvershoots) {
    const Vector3 target(3, 0, 4);
    ExpectVecNear(MoveTowards(kVector3Zero, target, 1.0f), {0.6f, 0, 0.8f});
    // The distance is exactly 5, so this step just reaches the target. Equality is checked because
    // callers may compare with the target to learn that they have arrived.
    EXPECT_EQ(MoveTowards(kVector3Zero, target, 5.0f), target);
    EXPECT_EQ(MoveTowards(kVector3Zero, target, 50.0f), target);
    EXPECT_EQ(MoveTowards(target, target, 1.0f), target);  // no NaN from a zero distance
    // A negative step moves directly away from the target, one unit along the reversed direction.
    ExpectVecNear(MoveTowards(kVector3Zero, target, -1.0f), {-0.6f, 0, -0.8f});
    EXPECT_EQ(MoveTowards(Vector2(0, 0), Vector2(0, 2), 1.0f), Vector2(0, 1));
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors) {
    ExpectVecNear(ClampMagnitude(Vector3(0, 0, 10), 2.0f), {0, 0, 2});
    // A vector already short enough must come through unchanged, hence the zero tolerance;
    // rescaling it could alter its last bits.
    ExpectVecNear(ClampMagnitude(Vector3(1, 0, 0), 2.0f), {1, 0, 0}, 0.0f);
    EXPECT_NEAR(Magnitude(ClampMagnitude(Vector2(3, 4), 1.0f)), 1.0f, 1e-6f);
    ExpectVecNear(ClampMagnitude(Vector3(0, 0, 10), 0.0f), {0, 0, 0}, 0.0f);
}

TEST(Vector, ProjectionsHandleNonUnitAndZeroNormals) {
    const Vector3 v(2, 3, 4);
    // The normal has length 5, so the dot product must be divided by its square: 15 / 25 × 5 = 3
    // comes off y. Treating it as a unit normal would take off 75.
    ExpectVecNear(ProjectOnPlane(v, Vector3(0, 5, 0)), {2, 0, 4});
    // A zero normal removes nothing here, and Project below returns zero for it, so the two parts
    // still add up to v.
    ExpectVecNear(ProjectOnPlane(v, kVector3Zero), v, 0.0f);
    ExpectVecNear(Project(v, Vector3(0, 0, 2)), {0, 0, 4});
    ExpectVecNear(Project(v, kVector3Zero), kVector3Zero, 0.0f);
    ExpectVecNear(Reflect(Vector3(1, -1, 0), kVector3Up), {1, 1, 0});
    ExpectVecNear(Scale(v, Vector3(2, 0, -1)), {4, 0, -4}, 0.0f);
    EXPECT_NEAR(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f, 1e-6f);
}

TEST(Vector, LerpClampsAndUnclampedExtrapolates) {
    ExpectVecNear(Lerp(kVector3Zero, Vector3(10, 0, 0), 0.25f), {2.5f, 0, 0});
    ExpectVecNear(Lerp(kVector3Zero, Vector3(10, 0, 0), 3.0f), {10, 0, 0});
    // A negative t continues behind the start: 0 - 0.5 × 10 = -5.
    ExpectVecNear(LerpUnclamped(kVector3Zero, Vector3(10, 0, 0), -0.5f), {-5, 0, 0});
}

TEST(Vector, SmoothDampConvergesOnAPointWithoutOvershoot) {
    Vector3 position(0, 0, 0);
    Vector3 velocity(0, 0, 0);
    const Vector3 target(6, 0, -8);
    for (int frame = 0; frame < 600; ++frame) {
        position = SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
        // The target is 10 from the origin, where the point starts, so going past it along the
        // straight line would show as a length above 10. The small allowance is for rounding.
        EXPECT_LE(Magnitude(position), 10.0f + 1e-4f) << "overshot at frame " << frame;
    }
    ExpectVecNear(position, target, 1e-3f);
}

}  // namespace
}  // namespace hunt
