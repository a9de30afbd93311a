// A timed headless run runs the frames its seconds make, however short, and then quits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace hunt {
namespace {

TEST(HeadlessRunner, RunsTheFramesOfItsSecondsAndAtLeastOne) {
    struct Case {
        float seconds;
        long frames;
    };
    for (const Case c : {Case{2.0f, 120}, Case{0.05f, 3}, Case{1e-30f, 1}}) {
        Time::Reset();
        Application::Reset();
        Scene scene;
        HeadlessOptions options;
        options.seconds = c.seconds;
        EXPECT_EQ(HeadlessRunner::Run(scene, options), c.frames) << c.seconds;
        EXPECT_EQ(Time::frameCount, c.frames);
        EXPECT_TRUE(Application::quitRequested()) << "the run ends as a quit, so the game saves";
    }
    Time::Reset();
    Application::Reset();
}

// A replay runs its own frame count, whatever `seconds` says, and each frame learns its number
// before it runs and then lasts the time it was given.
TEST(HeadlessRunner, AReplayRunsItsFramesAtTheirOwnTimes) {
    Time::Reset();
    Application::Reset();
    Scene scene;
    HeadlessOptions options;
    options.seconds = 100.0f;
    options.frames = 4;
    std::vector<std::int64_t> asked;
    std::vector<double> clock;
    options.beginFrame = [&](std::int64_t frame) {
        asked.push_back(frame);
        clock.push_back(Time::unscaledTimeAsDouble);
        EXPECT_EQ(Time::frameCount, frame - 1) << "fed after its frame began";
        return 0.0625f * static_cast<float>(frame);  // exact in binary, under Time's clamp
    };
    EXPECT_EQ(HeadlessRunner::Run(scene, options), 4);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(clock, (std::vector<double>{0.0, 0.0625, 0.1875, 0.375}));
    EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble, 0.625);
    Time::Reset();
    Application::Reset();
}

}  // namespace
}  // namespace hunt
