// The bot's way out of a telegraph: the nearest edge, never through the monster at a strip's end.
#include <gtest/gtest.h>

#include "app/bot/Telegraph.h"

namespace hunt::bot {
namespace {

Telegraph Circle(float radius) {
    Telegraph t;
    t.shape = Telegraph::Shape::Circle;
    // A circle is held as equal half sizes, so one radius fills both fields.
    t.halfLength = t.halfWidth = radius;
    return t;
}

// A strip 8 m long (+Z) and 3 m wide around the origin.
Telegraph Strip() {
    Telegraph t;
    t.shape = Telegraph::Shape::Strip;
    t.halfLength = 4.0f;
    t.halfWidth = 1.5f;
    return t;
}

TEST(Telegraph, TheWayOutIsTheNearestEdgeAndNeverThroughTheMonster) {
    struct Case {
        const char* what;
        Telegraph telegraph;
        Vector3 hero;
        Vector3 monster;
        Vector3 way;
    };
    // The strip rows turn on which edge is closest. At x = -1 the left side is 0.5 m away and the
    // right 2.5 m. At z = 3.8 the far end is 0.2 m away and each side 1.5 m. At z = -3.8 the near
    // end is just as close, but the monster stands there, so the shorter side wins: 1.3 m right
    // against 1.7 m left.
    const Case cases[] = {
        {"circle: straight away from its middle", Circle(2.0f), {1, 0, 1}, {0, 0, 0}, {0.70710677f, 0, 0.70710677f}},
        {"circle: from its very middle, away from the monster", Circle(2.0f), {0, 0, 0}, {0, 0, -1}, {0, 0, 1}},
        {"strip: near its left side, out to the left", Strip(), {-1, 0, 0}, {0, 0, -4}, {-1, 0, 0}},
        {"strip: near its right side, out to the right", Strip(), {1, 0, 2}, {0, 0, -4}, {1, 0, 0}},
        {"strip: near its far end, past it", Strip(), {0, 0, 3.8f}, {0, 0, -4}, {0, 0, 1}},
        {"strip: near the monster's end, sideways, not into him", Strip(), {0.2f, 0, -3.8f}, {0, 0, -4}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 way = c.telegraph.WayOut(c.hero, 0.7f, c.monster);
        EXPECT_NEAR(way.x, c.way.x, 1e-5f) << c.what;
        EXPECT_NEAR(way.z, c.way.z, 1e-5f) << c.what;
    }
}

// The margin of 0.7 makes the circle 2.7 in radius and the strip 2.2 by 4.7 in half size. The
// point (2.1, 4.6) lies about 0.85 from the drawn corner yet counts as covered, so corners stay
// square.
TEST(Telegraph, ItCoversItsDrawnAreaWidenedByTheMargin) {
    EXPECT_TRUE(Circle(2.0f).Covers({2.5f, 0, 0}, 0.7f));
    EXPECT_FALSE(Circle(2.0f).Covers({2.8f, 0, 0}, 0.7f));
    EXPECT_TRUE(Strip().Covers({2.1f, 0, 4.6f}, 0.7f));
    EXPECT_FALSE(Strip().Covers({2.3f, 0, 0}, 0.7f)) << "beside the strip";
    EXPECT_FALSE(Strip().Covers({0, 0, 4.8f}, 0.7f)) << "past its end";
}

}  // namespace
}  // namespace hunt::bot
