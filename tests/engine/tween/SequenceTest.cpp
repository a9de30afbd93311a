// Sequences: where append, join, insert and prepend put things, callbacks firing once and on time,
// loops of a whole timeline, nesting, and kills of the sequence or of one of its tweens.
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"

namespace hunt {
namespace {

using test::Log;

// Supplies three floats and linear tweens over them, so an expected position is simply the elapsed
// share of the duration. The expectations count 60 frames as one second: after Frames(12), a
// one-second move to 1 stands at 0.2.
class SequenceTest : public test::TweenFixture {
protected:
    Tween X(float end, float duration) { return Axis(x, end, duration); }
    Tween Y(float end, float duration) { return Axis(y, end, duration); }
    Tween Z(float end, float duration) { return Axis(z, end, duration); }
    // The getter and setter hold a reference to the fixture's float, so the tween acts on the
    // member itself and must not be run after the fixture is gone.
    Tween Axis(float& v, float end, float duration) {
        return tweens().To([&v] { return v; }, [&v](float f) { v = f; }, end, duration).SetEase(Ease::Linear);
    }
    /// Logs `what@frame`.
    TweenCallback At(std::string what) {
        // The frame number is read when the callback runs, not when it is built, so the log shows
        // the time of firing.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount)); };
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    Sequence s = tweens()
                     .CreateSequence()
                     .Append(X(1.0f, 1.0f).OnComplete(Note("x1 complete")).OnKill(Note("x1 kill")))
                     .Join(Y(1.0f, 0.5f).OnComplete(Note("y complete")).OnKill(Note("y kill")))
                     .Append(X(2.0f, 1.0f).OnComplete(Note("x2 complete")).OnKill(Note("x2 kill")))
                     .Insert(0.25f, Z(1.0f, 0.25f).OnComplete(Note("z complete")).OnKill(Note("z kill")))
                     .OnComplete(Note("sequence complete"))
                     .OnKill(Note("sequence kill"));
    // The two appended seconds set the length; the joined and inserted tweens end within them and
    // add nothing.
    EXPECT_EQ(s.Duration(), 2.0f);
    Frames(12);
    EXPECT_NEAR(x, 0.2f, 1e-3f);
    EXPECT_NEAR(y, 0.4f, 1e-3f) << "joined: runs alongside the first";
    EXPECT_EQ(z, 0.0f) << "inserted at 0.25 s: not moving yet";
    // Frame 30 is 0.5 s, where y (0 to 0.5 s) and z (0.25 to 0.5 s) both end.
    Frames(18);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
    Frames(60);
    EXPECT_NEAR(x, 1.5f, 1e-3f) << "the second move on x starts where the first ended";
    EXPECT_TRUE(s.IsPlaying());
    Frames(30);
    EXPECT_EQ(x, 2.0f);
    // Tweens complete as the timeline passes their ends, but their kills wait until the whole
    // sequence is done. Those follow the start times, so z at 0.25 s comes before x2 at 1 s
    // although it was added later.
    EXPECT_EQ(log, (Log{"y complete", "z complete", "x1 complete", "x2 complete", "sequence complete", "x1 kill",
                        "y kill", "z kill", "x2 kill", "sequence kill"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireOnceEachOnTime) {
    Sequence s = tweens()
                     .CreateSequence()
                     .AppendCallback(At("first"))
                     .AppendInterval(0.5f)
                     .AppendCallback(At("after interval"))
                     .InsertCallback(0.25f, At("inserted"))
                     .Append(X(1.0f, 0.5f))
                     .AppendCallback(At("last"))
                     .PrependInterval(0.25f)
                     .PrependCallback(At("prepended"))
                     .OnComplete(At("complete"))
                     .OnKill(At("kill"));
    // The intervals and the tween give 0.25 + 0.5 + 0.5. The prepended quarter second moves
    // everything already placed, so "inserted" goes from 0.25 s to 0.5 s, which is frame 30.
    EXPECT_EQ(s.Duration(), 1.25f);
    // Runs well past the end at frame 75, so a callback that fired twice would appear in the log.
    Frames(120);
    EXPECT_EQ(
        log, (Log{"prepended@1", "first@15", "inserted@30", "after interval@45", "last@75", "complete@75", "kill@75"}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, TweensInsideAreDrivenByTheSequenceOnly) {
    Tween inside = X(1.0f, 0.5f);
    tweens().CreateSequence().AppendInterval(1.0f).Append(inside);
    inside.Pause();  // ignored: the sequence drives it
    Frames(30);
    EXPECT_EQ(x, 0.0f) << "would have moved if it ran on its own";
    // Frame 75 is 1.25 s: the interval ends at 1 s, and 0.25 s of a 0.5 s tween is half way.
    Frames(45);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_TRUE(inside.IsActive());
}

TEST_F(SequenceTest, LoopsOfTheWholeTimeline) {
    struct Case {
        LoopType type;
        // Both loop types pass through 1 at 1.5 s, one going up and the other coming down, so the
        // end value is what tells them apart.
        float midSecondLoop;
        float end;
    } cases[] = {
        {LoopType::Restart, 1.0f, 2.0f},  // jumps back to 0 and plays forward again
        {LoopType::Yoyo, 1.0f, 0.0f},     // plays the chain backwards: 2 -> 1 -> 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        // The cases share one fixture, so the value and log of the previous pass have to be
        // cleared.
        x = 0.0f;
        log.clear();
        tweens()
            .CreateSequence()
            .Append(X(1.0f, 0.5f))
            .Append(X(2.0f, 0.5f))
            .InsertCallback(0.25f, Note("quarter"))
            .SetLoops(2, c.type)
            .OnComplete(Note("complete"));
        Frames(45);
        EXPECT_NEAR(x, 1.5f, 1e-3f);
        Frames(45);
        EXPECT_NEAR(x, c.midSecondLoop, 1e-3f);
        Frames(30);
        EXPECT_EQ(x, c.end);
        EXPECT_EQ(log, (Log{"quarter", "quarter", "complete"})) << "a callback fires once per pass";
    }
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensWithoutCompleting) {
    Tween a = X(1.0f, 1.0f).OnKill(Note("a kill")).OnComplete(Note("a complete"));
    Tween b = Y(1.0f, 1.0f).OnKill(Note("b kill"));
    Sequence s = tweens().CreateSequence().Append(a).Append(b).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(30);
    s.Kill();
    // The children are killed in timeline order, then the sequence. "a complete" and "complete"
    // are absent because a kill is not a completion.
    EXPECT_EQ(log, (Log{"a kill", "b kill", "kill"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // Runs past the original two seconds to show that nothing moves after the kill.
    Frames(120);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, ATweenKilledOnItsOwnIsSkippedAndTheSequenceGoesOn) {
    // Its address serves as the tag that Tweens::Kill looks for; the value does not matter.
    int targetA = 0;
    X(1.0f, 0.5f);  // unrelated, to make sure slots are shared
    Sequence s = tweens()
                     .CreateSequence()
                     .Append(Y(1.0f, 0.5f).SetTarget(&targetA).OnKill(Note("y kill")))
                     .Join(Z(1.0f, 1.0f).OnComplete(Note("z complete")))
                     .OnComplete(Note("complete"));
    Frames(15);
    EXPECT_EQ(Tweens::Kill(&targetA), 1);
    // Frame 75 is 1.25 s, beyond the one second that z needs, so the sequence has ended without y.
    Frames(60);
    EXPECT_NEAR(y, 0.5f, 1e-3f) << "stopped half way, where it was killed";
    EXPECT_EQ(z, 1.0f);
    EXPECT_EQ(log, (Log{"y kill", "z complete", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndCompleteRunTheRestAtOnce) {
    Sequence inner = tweens().CreateSequence().Append(X(1.0f, 0.5f)).AppendCallback(At("inner end"));
    Sequence outer = tweens()
                         .CreateSequence()
                         .AppendInterval(0.25f)
                         .Append(inner)
                         .AppendCallback(At("outer end"))
                         .Append(Y(1.0f, 1.0f))
                         .OnComplete(At("complete"));
    Frames(45);
    // Both callbacks fall at 0.25 + 0.5 = 0.75 s, and the inner sequence finishes its own before
    // the outer one goes on.
    EXPECT_EQ(log, (Log{"inner end@45", "outer end@45"}));
    EXPECT_EQ(x, 1.0f);
    outer.Complete();
    EXPECT_EQ(y, 1.0f) << "Complete jumps every tween inside to its end";
    // Complete runs without another frame, so its callback is logged at frame 45, and the
    // callbacks that had already fired are not repeated.
    EXPECT_EQ(log, (Log{"inner end@45", "outer end@45", "complete@45"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    // Declared before the chain is built because the callback captures it by reference; the handle
    // is assigned before the first frame runs the callback.
    Sequence s;
    s = tweens()
            .CreateSequence()
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(Note("never"))
            .Append(X(1.0f, 0.5f))
            .OnKill(Note("kill"));
    Frames(60);
    // "never" sits at the same time 0 as the killing callback, so the kill has to take effect
    // within that step, not at the next frame.
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, DelayAndRealTimeApplyToTheWholeSequence) {
    tweens().CreateSequence().Append(X(1.0f, 0.5f)).SetDelay(0.5f).SetUpdate(true).OnComplete(Note("complete"));
    // With scaled time stopped, any progress has to come from real time, which SetUpdate(true)
    // selects. The move then ends at frame 60, after a delay of 0.5 s and a run of 0.5 s.
    Time::timeScale = 0.0f;
    Frames(29);
    EXPECT_EQ(x, 0.0f);
    Frames(31);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log, (Log{"complete"}));
}

}  // namespace
}  // namespace hunt
