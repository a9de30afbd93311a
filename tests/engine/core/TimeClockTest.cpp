// The clocks a long session reads: ten hours of 60 fps frames end at ten hours, not 1.5 % off.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace hunt {
namespace {

class TimeClock : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeClock, TenHoursOfFramesAddUpToTenHours) {
    const float frame = FrameLoop::kHeadlessFrameSeconds;
    Time::timeScale = 0.5f;
    constexpr std::int64_t kFrames = 10 * 3600 * 60;
    for (std::int64_t i = 0; i < kFrames; ++i) Time::Advance(frame);

    // What the frames really add up to: the float frame time is a hair over 1/60 s.
    const double real = static_cast<double>(kFrames) * static_cast<double>(frame);
    EXPECT_NEAR(Time::unscaledTimeAsDouble, real, 1e-6);
    EXPECT_NEAR(Time::timeAsDouble, real * 0.5, 1e-6);
    // The float clocks are the double ones rounded once: within a float step of ~36000.
    EXPECT_EQ(Time::unscaledTime, static_cast<float>(Time::unscaledTimeAsDouble));
    EXPECT_EQ(Time::time, static_cast<float>(Time::timeAsDouble));
    EXPECT_NEAR(Time::unscaledTime, 36000.0f, 0.01f);
    EXPECT_NEAR(Time::time, 18000.0f, 0.01f);
    EXPECT_EQ(Time::frameCount, kFrames);
}

}  // namespace
}  // namespace hunt
