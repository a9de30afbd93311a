// How many fixed frames a run of some seconds has: counted in double, never zero for a run that
// was asked for, and refused when no counter could hold it (which once meant "no limit").
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace hunt {
namespace {

TEST(FramesIn, RoundsToWholeFramesAndNeverLosesARun) {
    struct Case {
        double seconds;
        double frameSeconds;
        std::int64_t frames;
    };
    const double f = FrameLoop::kHeadlessFrameSeconds;  // the float 1/60, as runs use it
    const Case cases[] = {
        {5.0, f, 300},
        {1.0 / 60.0, 1.0 / 60.0, 1},
        {0.025, 0.02, 1},  // 1.25 frames
        {0.03, 0.02, 2},   // 1.5 frames, halves round up
        {1e-30, f, 1},     // once 0 frames: the run did nothing
        {0.0, f, 0},
        {-3.0, f, 0},
        {1e6, 1.0 / 60.0, 60000000},  // the longest --seconds
        {36000.0, f, 2160000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Time::FramesIn(c.seconds, c.frameSeconds), c.frames) << c.seconds << " s / " << c.frameSeconds;
    }
}

TEST(FramesIn, RefusesCountsNoRunCouldReach) {
    const double f = FrameLoop::kHeadlessFrameSeconds;
    EXPECT_THROW(Time::FramesIn(1e30, f), std::out_of_range);  // once wrapped to a negative "no limit"
    EXPECT_THROW(Time::FramesIn(std::numeric_limits<double>::infinity(), f), std::out_of_range);
    EXPECT_THROW(Time::FramesIn(std::nan(""), f), std::out_of_range);
    EXPECT_THROW(Time::FramesIn(1.0, 0.0), std::invalid_argument);
    EXPECT_THROW(Time::FramesIn(1.0, -f), std::invalid_argument);
    EXPECT_NO_THROW(Time::FramesIn(static_cast<double>(Time::kMaxFrames) * f, f));
}

}  // namespace
}  // namespace hunt
