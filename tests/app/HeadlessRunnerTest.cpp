// A timed headless run runs the frames its seconds make, however short, and then quits.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hunt
