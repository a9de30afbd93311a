// Rotations in the game's left-handed axes: which way positive angles turn, the Z-X-Y Euler order,
// Euler round trips, look rotations and the blends between rotations.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "engine/math/RandomGenerator.h"
#include "engine/math/Rotation.h"

namespace hunt {
namespace {

void ExpectVecNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation, so compare by the angle between them.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 1e-2f) {
    EXPECT_LT(Angle(actual, expected), degrees)
        << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ") expected ("
        << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The exact bits of a rotation, for checks that two ways of computing it round alike.
std::array<std::uint32_t, 4> Bits(const Quaternion& q) {
    return {std::bit_cast<std::uint32_t>(q.w), std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z)};
}

TEST(Rotation, EulerTurnsTheWayTheGameExpects) {
    const struct {
        const char* name;
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {"yaw right", {0, 90, 0}, kVector3Forward, kVector3Right},
        {"yaw left", {0, -90, 0}, kVector3Forward, kVector3Left},
        {"yaw half turn", {0, 180, 0}, kVector3Forward, kVector3Back},
        {"pitch down", {90, 0, 0}, kVector3Forward, kVector3Down},
        {"pitch up", {-90, 0, 0}, kVector3Forward, kVector3Up},
        {"roll", {0, 0, 90}, kVector3Up, kVector3Left},
        // Order: X applies before Y, so pitching down first leaves nothing for the yaw to turn.
        {"pitch then yaw", {90, 90, 0}, kVector3Forward, kVector3Down},
        // Order: Z applies before Y: roll takes up to left, the yaw then takes left to forward.
        {"roll then yaw", {0, 90, 90}, kVector3Up, kVector3Forward},
        // Order: Z applies before X: roll takes up to left, which pitch does not move.
        {"roll then pitch", {90, 0, 90}, kVector3Up, kVector3Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVecNear(Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Rotation, EulerIsYawTimesPitchTimesRoll) {
    const Quaternion composed =
        AngleAxis(40, kVector3Up) * AngleAxis(25, kVector3Right) * AngleAxis(-70, kVector3Forward);
    ExpectSameRotation(Euler(25, 40, -70), composed, 1e-3f);
}

TEST(Rotation, EulerIsBitForBitTheProductOfItsTurns) {
    // Seeded runs replay only if Euler rounds exactly as the product does, zero signs included
    // (negative angles give -0 components, which later sign tests can see).
    const Vector3 cases[] = {{25, 40, -70},
                             {0, 0, 0},
                             {-0.0f, -0.0f, -0.0f},
                             {-15, 0, 0},
                             {0, -90, 0},
                             {0, 0, -180},
                             {180, 360, -360},
                             {1e-20f, -1e-20f, 7e5f},
                             {-33.3f, 271.9f, 12.5f}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
        const Quaternion composed =
            AngleAxis(e.y, kVector3Up) * AngleAxis(e.x, kVector3Right) * AngleAxis(e.z, kVector3Forward);
        EXPECT_EQ(Bits(Euler(e)), Bits(composed));
    }
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    const struct {
        Vector3 in;
        Vector3 expected;
    } cases[] = {
        {{30, 45, 60}, {30, 45, 60}},   {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{10, 200, -45}, {10, 200, 315}},
        {{0, 0, 0}, {0, 0, 0}},         {{89, 10, 5}, {89, 10, 5}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}}, {{-89.5f, 300, 170}, {270.5f, 300, 170}},
    };
    for (const auto& c : cases) {
        const Vector3 out = EulerAngles(Euler(c.in));
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectVecNear(out, c.expected, 2e-3f);
    }
}

TEST(Rotation, EulerAnglesAtThePolesPutTheTurnInYaw) {
    for (const Vector3 in : {Vector3(90, 30, 0), Vector3(90, 30, 20), Vector3(-90, 100, -40)}) {
        const Quaternion q = Euler(in);
        const Vector3 out = EulerAngles(q);
        SCOPED_TRACE(::testing::Message() << in.x << "," << in.y << "," << in.z);
        EXPECT_EQ(out.z, 0.0f);
        EXPECT_NEAR(DeltaAngle(out.x, in.x), 0.0f, 1e-2f);
        ExpectSameRotation(Euler(out), q, 0.05f);
    }
}

TEST(Rotation, EulerAnglesRoundTripForAnyRotation) {
    RandomGenerator rng(7);
    for (int i = 0; i < 2000; ++i) {
        const Quaternion q = rng.rotation();
        const Vector3 e = EulerAngles(q);
        for (float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        ExpectSameRotation(Euler(e), q, 0.05f);
    }
}

TEST(Rotation, LookRotationMatchesEulerForTheMainDirections) {
    const struct {
        Vector3 forward;
        Vector3 euler;
    } cases[] = {
        {{1, 0, 0}, {0, 90, 0}}, {{-1, 0, 0}, {0, 270, 0}}, {{0, 0, -1}, {0, 180, 0}}, {{0, 0, 5}, {0, 0, 0}},
        {{1, 0, 1}, {0, 45, 0}}, {{0, -1, 1}, {45, 0, 0}},  {{0, 1, 1}, {-45, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        ExpectSameRotation(LookRotation(c.forward), Euler(c.euler));
    }
}

TEST(Rotation, LookRotationKeepsUpAsCloseAsPossible) {
    const Vector3 forward = Normalized(Vector3(2, -1, 3));
    const Vector3 up = Normalized(Vector3(1, 1, 0));
    const Quaternion q = LookRotation(forward * 4.0f, up);  // length of forward does not matter
    ExpectVecNear(Forward(q), forward);
    EXPECT_NEAR(Dot(Up(q), forward), 0.0f, 1e-5f);
    ExpectVecNear(Up(q), Normalized(ProjectOnPlane(up, forward)));
}

TEST(Rotation, LookRotationWithTheUnitUpRoundsAsAnyOtherUp) {
    // An up of length 2 normalises to exactly the unit one, so both must give the same bits,
    // whether or not the unit up is spared its normalising (zero signs included).
    const Vector3 forwards[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-3, 0.5f, 2}, {0.1f, -7, 0}, {-0.0f, 0, 5}};
    const Vector3 ups[] = {{0, 1, 0}, {-0.0f, 1, -0.0f}, {0, -1, 0}};
    for (const Vector3& f : forwards) {
        for (const Vector3& up : ups) {
            SCOPED_TRACE(testing::Message() << "forward " << f.x << ", " << f.y << ", " << f.z << " up " << up.x << ", "
                                            << up.y << ", " << up.z);
            EXPECT_EQ(Bits(LookRotation(f, up)), Bits(LookRotation(f, up * 2.0f)));
        }
    }
}

TEST(Rotation, LookRotationDegenerateInputsStayFinite) {
    ExpectSameRotation(LookRotation(kVector3Zero), kQuaternionIdentity);
    ExpectSameRotation(LookRotation(Vector3(1e-6f, 0, 0)), kQuaternionIdentity);
    for (const Vector3 forward : {kVector3Up, kVector3Down, Vector3(0, 3, 0)}) {
        const Quaternion q = LookRotation(forward);
        ExpectVecNear(Forward(q), Normalized(forward));
        EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
    }
    ExpectVecNear(Forward(LookRotation(kVector3Right, kVector3Zero)), kVector3Right);
}

TEST(Rotation, AxesOfARotation) {
    const Quaternion q = Euler(0, 90, 0);
    ExpectVecNear(Forward(q), kVector3Right);
    ExpectVecNear(Right(q), kVector3Back);
    ExpectVecNear(Up(q), kVector3Up);
}

TEST(Rotation, AngleAxisNormalisesItsAxis) {
    ExpectSameRotation(AngleAxis(90, Vector3(0, 7, 0)), Euler(0, 90, 0));
    ExpectSameRotation(AngleAxis(90, kVector3Zero), kQuaternionIdentity);
}

TEST(Rotation, AngleBetweenRotations) {
    EXPECT_NEAR(Angle(Euler(0, 30, 0), Euler(0, 100, 0)), 70.0f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0, 0, 0), Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    const Quaternion q = Euler(20, 40, 60);
    EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-4f);
    ExpectSameRotation(q * Inverse(q), kQuaternionIdentity, 1e-3f);
}

TEST(Rotation, SlerpAndLerpTakeTheShorterArc) {
    const Quaternion a = Euler(0, 0, 0);
    const Quaternion b = Euler(0, 90, 0);
    ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0));  // same target written the other way
    ExpectSameRotation(Slerp(a, b, 2.0f), b);                 // clamped
    ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0));
    ExpectSameRotation(Slerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f), kQuaternionIdentity);
    ExpectSameRotation(Slerp(a, Euler(0, 0.001f, 0), 0.5f), Euler(0, 0.0005f, 0), 1e-3f);

    const Quaternion halfway = Lerp(a, -b, 0.5f);
    EXPECT_NEAR(Dot(halfway, halfway), 1.0f, 1e-5f);
    ExpectSameRotation(halfway, Euler(0, 45, 0));
}

TEST(Rotation, RotateTowardsStepsAndLandsExactly) {
    const Quaternion from = Euler(0, 0, 0);
    const Quaternion to = Euler(0, 90, 0);
    ExpectSameRotation(RotateTowards(from, to, 30.0f), Euler(0, 30, 0));
    ExpectSameRotation(RotateTowards(from, to, 200.0f), to, 1e-4f);
    ExpectSameRotation(RotateTowards(to, to, 5.0f), to, 1e-4f);
    Quaternion turning = from;
    int steps = 0;
    while (Angle(turning, to) > 0.0f && steps < 100) {
        turning = RotateTowards(turning, to, 10.0f);
        ++steps;
    }
    EXPECT_EQ(steps, 9);
}

TEST(Rotation, FromToRotationMapsDirections) {
    const struct {
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {kVector3Forward, kVector3Right}, {{1, 2, 3}, {-3, 0.5f, 2}}, {kVector3Forward, kVector3Back},
        {kVector3Up, kVector3Down},       {{0, 0, 2}, {0, 0, 9}},     {{1, 1, 0}, {-1, -1.00001f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
        const Quaternion q = FromToRotation(c.from, c.to);
        EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
        ExpectVecNear(q * Normalized(c.from), Normalized(c.to), 1e-4f);
    }
    // A half-turn of a ground direction stays a yaw, so the ground stays the ground.
    ExpectVecNear(FromToRotation(kVector3Forward, kVector3Back) * kVector3Up, kVector3Up);
    ExpectSameRotation(FromToRotation(kVector3Zero, kVector3Right), kQuaternionIdentity);
}

}  // namespace
}  // namespace hunt
