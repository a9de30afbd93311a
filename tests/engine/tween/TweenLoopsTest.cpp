// Loops: where restart, yoyo and incremental loops end, endless loops, and the per-loop callback.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

namespace hunt {
namespace {

using test::Log;

// Checks where each loop type leaves a value and how often the callbacks run, by counting frames
// at 60 per second. A loop's length in frames fixes the moments to look: half way, one frame
// before the end, and on the end itself. The float tests animate the fixture's shared value, so
// they set it first where the start matters. The last test gives the loop long frames by hand, so
// that one step has to cover several loops.
class TweenLoops : public test::TweenFixture {};

TEST_F(TweenLoops, YoyoEndsWhereItStartedOnEvenCounts) {
    struct Case {
        int loops;
        Ease ease;
        float expected;
    } cases[] = {
        {2, Ease::Linear, 2.0f},
        {4, Ease::Linear, 2.0f},
        {3, Ease::Linear, 7.0f},
        // Overshooting eases still land exactly on their ends.
        {2, Ease::OutBack, 2.0f},
        {4, Ease::InOutElastic, 2.0f},
        {3, Ease::OutBounce, 7.0f},
        // One loop of a yoyo is a plain tween.
        {1, Ease::Linear, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, " << EaseName(c.ease));
        value = 2.0f;
        log.clear();
        Tween t = Float(7.0f, 0.25f).SetEase(c.ease).SetLoops(c.loops, LoopType::Yoyo).OnComplete(Note("complete"));
        // Each loop is 0.25 s, or 15 frames, so this stops one frame before the end: frame 29 for
        // two loops, 59 for four.
        Frames(15 * c.loops - 1);
        EXPECT_TRUE(t.IsActive());
        Frames(1);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(log, (Log{"complete"}));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenLoops, YoyoComesBackThroughTheMiddle) {
    Float(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f) << "half way back in the second loop";
}

TEST_F(TweenLoops, RestartJumpsBackToTheStartEachLoop) {
    int steps = 0;
    Float(1.0f, 0.5f).SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; });
    // Frame 31 is the first frame of the second 30-frame loop, so the value is 1 / 30 again.
    Frames(31);
    EXPECT_NEAR(value, 1.0f / 30.0f, 1e-3f) << "the second loop begins from the start again";
    Frames(60);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3) << "OnStepComplete runs once per loop, the last included";
}

TEST_F(TweenLoops, IncrementalAddsTheChangeEachLoop) {
    value = 1.0f;
    Tween t = Float(3.0f, 0.5f).SetLoops(3, LoopType::Incremental);
    // The loops run 1 to 3, 3 to 5 and 5 to 7, so 45 frames are one and a half loops and give 4.
    Frames(45);
    EXPECT_NEAR(value, 4.0f, 1e-3f) << "half way through the second loop, which runs 3 -> 5";
    EXPECT_EQ(t.CompletedLoops(), 1);
    Frames(45);
    EXPECT_NEAR(value, 7.0f, 1e-4f) << "three loops of +2";
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLoops, IncrementalRotationTurnsOnEachLoop) {
    Quaternion q = kQuaternionIdentity;
    tweens()
        .To([&] { return q; }, [&](const Quaternion& v) { q = v; }, Euler(0, 90, 0), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Each loop adds another 90 degrees to the last result, giving 270. Repeating the same loop
    // would end at 90.
    Frames(90);
    EXPECT_LT(Angle(q, Euler(0, 270, 0)), 1e-2f);
}

TEST_F(TweenLoops, EndlessLoopsKeepGoingUntilKilled) {
    int steps = 0;
    Tween t = Float(1.0f, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    EXPECT_TRUE(std::isinf(t.Duration()));
    // 600 frames are 10 s, or 20 loops of 0.5 s. The count is even, so the yoyo is back at 0.
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_NEAR(value, 0.0f, 1e-3f) << "ten full back-and-forths";
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    t.Kill();
    EXPECT_EQ(log, (Log{"kill"}));
    Frames(60);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenLoops, CompleteOnAnEndlessTweenFinishesTheCurrentLoop) {
    Tween t = Float(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(40);  // inside the second loop, on the way back
    // Loop 2 began at frame 30 and heads back to 0, so completing it ends at the start and not at
    // 1.
    t.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, (Log{"complete", "kill"}));
}

TEST_F(TweenLoops, DelayComesOnceBeforeAllLoops) {
    Float(1.0f, 0.25f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
    // 30 frames of delay and 15 of the first loop reach the turn. A delay repeated before loop 2
    // would make the next 15 frames too few to finish.
    Frames(45);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    EXPECT_TRUE(log.empty());
    Frames(15);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, (Log{"complete"}));
}

TEST_F(TweenLoops, ALongFrameCrossesSeveralLoops) {
    int steps = 0;
    // 0.0625 and 0.1875 are exact in binary, so three loops fill the frame with no rounding at the
    // boundary.
    Float(1.0f, 0.0625f).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete(Note("complete"));
    loop->RunFrame(0.1875f);  // three loops in one frame
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(value, 1.0f) << "at the turn after loop 3";
    // Only two loops are left, and the time beyond them must not start a sixth. Five is odd, so
    // the value ends at 1.
    loop->RunFrame(0.1875f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (Log{"complete"}));
}

}  // namespace
}  // namespace hunt
