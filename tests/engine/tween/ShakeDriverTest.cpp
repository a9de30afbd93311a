// The shake driver on its own, fed eased values directly: what it writes at a point of its path
// must not depend on where it has been before, whichever way it keeps its waypoints.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/EffectDrivers.h"

namespace hunt::test {
namespace {

// Remembers the last offset written, so a test can read the path point by point.
struct RecordPort {
    Vector3* last;
    void Capture() {}
    void SetOffset(const Vector3& offset) { *last = offset; }
};

using Shake = ShakeDriver<RecordPort>;

Vector3 At(Shake& shake, Vector3& last, float eased) {
    shake.Apply(eased, 0);
    return last;
}

// Eased values that step forward through every segment and then back again, as a Yoyo loop does.
std::vector<float> ThereAndBack() {
    std::vector<float> points;
    for (int i = 0; i <= 100; ++i) points.push_back(static_cast<float>(i) / 100.0f);
    for (int i = 100; i >= 0; --i) points.push_back(static_cast<float>(i) / 100.0f + 0.003f);
    return points;
}

TEST(ShakeDriver, APointOfThePathDoesNotDependOnTheWayThere) {
    // 9 swings keep their waypoints in the slot; 20 draw them as they go.
    struct Case {
        const char* name;
        int vibrato;
        bool fadeOut;
    } cases[] = {{"kept", 9, true}, {"kept, no fade", 9, false}, {"drawn", 20, true}, {"drawn, no fade", 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 walked{0.0f};
        Shake walker(RecordPort{&walked}, 1.0f, Vector3(15.0f), c.vibrato, 90.0f, c.fadeOut, 1234);
        walker.Start(false);
        for (float eased : ThereAndBack()) {
            Vector3 fresh{0.0f};
            Shake once(RecordPort{&fresh}, 1.0f, Vector3(15.0f), c.vibrato, 90.0f, c.fadeOut, 1234);
            once.Start(false);
            const Vector3 expected = At(once, fresh, eased);
            ASSERT_EQ(At(walker, walked, eased), expected) << "eased " << eased;
        }
        EXPECT_EQ(At(walker, walked, 1.0f), kVector3Zero);
        EXPECT_EQ(At(walker, walked, 0.0f), kVector3Zero);
    }
}

TEST(ShakeDriver, KeptWaypointsAreTheOnesDrawnAsItGoes) {
    // Without a fade a waypoint does not depend on the shake's length, so a short shake (kept) and
    // a long one (drawn) with the same seed share their first swings. Read each just past its
    // segment's start, where the offset is all but exactly the waypoint.
    Vector3 shortLast{0.0f};
    Vector3 longLast{0.0f};
    Shake shortShake(RecordPort{&shortLast}, 1.0f, Vector3(1, 0, 2), 9, 120.0f, false, 77);
    Shake longShake(RecordPort{&longLast}, 1.0f, Vector3(1, 0, 2), 27, 120.0f, false, 77);
    shortShake.Start(false);
    longShake.Start(false);
    for (int k = 1; k < 9; ++k) {
        SCOPED_TRACE(k);
        const Vector3 kept = At(shortShake, shortLast, static_cast<float>(k) / 9.0f + 1e-6f);
        const Vector3 drawn = At(longShake, longLast, static_cast<float>(k) / 27.0f + 1e-6f);
        EXPECT_GT(Magnitude(kept), 0.1f);
        EXPECT_NEAR(kept.x, drawn.x, 1e-3f);
        EXPECT_EQ(kept.y, 0.0f) << "an axis with no strength stays still";
        EXPECT_NEAR(kept.z, drawn.z, 1e-3f);
    }
}

}  // namespace
}  // namespace hunt::test
