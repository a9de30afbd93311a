// A tween's life: start after the delay, callbacks in order and once each, kills from anywhere
// (including inside callbacks), time scales, handles that outlive their tween, pool capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "TweenFixture.h"

namespace hunt {
namespace {

using test::Log;

// Checks when a float tween reads, writes and calls back, counting frames at 60 per second against
// its duration and delay. Most tests chain callbacks that write to the shared log, advance with
// Frames(), and compare the whole log, so a missing, repeated or misplaced call shows up as a
// different list. Kills and completions are tried from outside, by target and from within
// callbacks, where the handle is declared first and captured by reference. The last tests cover
// handles after the scene is gone, the pool's size, other value types and misuse that must stop
// the program.
class TweenLifecycle : public test::TweenFixture {};

TEST_F(TweenLifecycle, CompletesThenKillsEachCallbackOnce) {
    // A value the tween cannot produce, so an OnComplete that never ran would be noticed.
    float valueAtComplete = -1.0f;
    Tween t = Float(10.0f, 0.5f)
                  .OnStart(Note("start"))
                  .OnComplete([&] {
                      valueAtComplete = value;
                      log.push_back("complete");
                  })
                  .OnKill(Note("kill"));
    EXPECT_TRUE(log.empty()) << "nothing runs before the first tween step";
    Frames(29);
    EXPECT_EQ(log, (Log{"start"}));
    EXPECT_LT(value, 10.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    EXPECT_EQ(log, (Log{"start", "complete", "kill"})) << "0.5 s at 60 fps ends on frame 30";
    EXPECT_EQ(valueAtComplete, 10.0f) << "OnComplete sees the end value, exactly";
    EXPECT_FALSE(t.IsActive());
    // Another half second shows that a finished tween does not call back again.
    Frames(30);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenLifecycle, DefaultEaseIsOutQuad) {
    // Calls To directly, because the Float helper sets a linear ease. OutQuad is 1 - (1 - t)^2, so
    // t = 0.5 gives 1 - 0.25 = 0.75.
    tweens().To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-3f) << "OutQuad is 3/4 of the way at half time";
}

TEST_F(TweenLifecycle, DelayThenStartValueReadWhenItStarts) {
    Tween t = Float(10.0f, 0.5f).SetDelay(0.5f).OnStart(Note("start"));
    Frames(15);
    value = 4.0f;  // game code moves the value while the tween waits
    // 15 + 14 = 29 frames, one short of the 30 that the delay takes.
    Frames(14);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, 4.0f) << "a waiting tween writes nothing";
    Frames(1);
    EXPECT_EQ(log, (Log{"start"}));
    EXPECT_NEAR(value, 4.0f, 1e-4f) << "starts from the value it found after the delay";
    Frames(15);
    // Half way from 4 to 10 is 7. Had the start been read when the tween was made, it would be 5
    // here.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f) << "elapsed time does not count the delay";
    Frames(15);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLifecycle, ZeroDurationCompletesAtTheNextStep) {
    struct Case {
        const char* name;
        float timeScale;
        float delay;
        // Counts the frame on which the tween ends. With game time stopped it is still 1, because
        // a tween with no duration needs no time to pass.
        int framesToEnd;
    } cases[] = {
        {"plain", 1.0f, 0.0f, 1},
        {"paused game time", 0.0f, 0.0f, 1},
        {"after a delay", 1.0f, 0.5f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::timeScale = c.timeScale;
        value = 1.0f;
        log.clear();
        Float(5.0f, 0.0f).SetDelay(c.delay).OnComplete(Note("complete")).OnKill(Note("kill"));
        EXPECT_EQ(value, 1.0f);
        // For the cases that end on frame 1 this runs no frame and checks that making the tween
        // calls nothing by itself.
        Frames(c.framesToEnd - 1);
        EXPECT_TRUE(log.empty());
        Frames(1);
        EXPECT_EQ(value, 5.0f);
        EXPECT_EQ(log, (Log{"complete", "kill"}));
        // The time scale is static and would carry over into the next case.
        Time::timeScale = 1.0f;
    }
}

TEST_F(TweenLifecycle, RealTimeTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float real = 0.0f;
    tweens().To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    tweens().To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(scaled, 0.0f) << "stopped game time holds a scaled tween";
    EXPECT_EQ(real, 1.0f);
    // The real-time tween has already finished. The scaled one now gets 30 frames at half speed,
    // 0.25 s of its 0.5 s, and must not have gained anything from the stopped half second before.
    Time::timeScale = 0.5f;
    Frames(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f) << "half speed: half way after 0.5 s of real time";
}

TEST_F(TweenLifecycle, PauseHoldsAndPlayResumes) {
    Tween t = Float(1.0f, 1.0f);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    const float held = value;
    Frames(60);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(t.IsActive());
    t.Play();
    // The 60 paused frames do not count: 30 frames before and 30 after the pause make up the full
    // second.
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLifecycle, KillEndsWithoutCompletingOrWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedValue;
        Log expectedLog;
    } cases[] = {
        {false, 0.25f, {"kill"}},
        {true, 1.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "complete" : "plain kill");
        value = 0.0f;
        log.clear();
        Tween t = Float(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
        Frames(15);
        // Kill acts at once, with no frame in between. With `complete` it writes the end value and
        // runs OnComplete before OnKill; without it the value stays where 15 of 60 frames had
        // brought it, at 0.25.
        t.Kill(c.complete);
        EXPECT_NEAR(value, c.expectedValue, 1e-4f);
        EXPECT_EQ(log, c.expectedLog);
        // Goes past the time at which the tween would have ended, so a tween that was still
        // running would show in the value or in the log.
        Frames(60);
        EXPECT_NEAR(value, c.expectedValue, 1e-4f) << "a killed tween never writes again";
        EXPECT_EQ(log, c.expectedLog);
    }
}

TEST_F(TweenLifecycle, KillByTargetStopsOnlyThatTargetsTweens) {
    // The ints serve only as addresses to group tweens by. They are never animated, so a target
    // need not be the thing whose value changes.
    int a = 0;
    int b = 0;
    float other = 0.0f;
    Float(1.0f, 1.0f).SetTarget(&a).OnComplete(Note("a1 complete")).OnKill(Note("a1 kill"));
    Float(1.0f, 1.0f).SetTarget(&a).OnComplete(Note("a2 complete")).OnKill(Note("a2 kill"));
    tweens()
        .To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetTarget(&b)
        .OnComplete(Note("b complete"))
        .OnKill(Note("b kill"));
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_EQ(log, (Log{"a1 kill", "a2 kill"}));
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_EQ(TweenManager::KillTarget(*scene, &a), 0) << "nothing left on that target";
    Frames(60);
    EXPECT_EQ(log, (Log{"a1 kill", "a2 kill", "b complete", "b kill"})) << "the other target's tween is untouched";
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenLifecycle, KillByTargetWithCompleteRunsOnCompleteThenOnKill) {
    int a = 0;
    Float(3.0f, 1.0f).SetTarget(&a).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(10);
    // The tween is 10 frames into its first, forward loop, so completing it lands on the far end,
    // 3, and not back at the start.
    EXPECT_EQ(TweenManager::KillTarget(*scene, &a, true), 1);
    EXPECT_EQ(log, (Log{"complete", "kill"}));
    EXPECT_EQ(value, 3.0f) << "an endless tween completes the loop it is in";
}

TEST_F(TweenLifecycle, KillByTargetLeavesTweensMadeByItsOwnCallbacks) {
    int a = 0;
    Tween replacement;
    // The new tween carries the same target while the kill by target is still going on. If that
    // pass also took in tweens made during it, the replacement would die as soon as it was made.
    Float(1.0f, 1.0f).SetTarget(&a).OnKill([&] { replacement = Float(2.0f, 1.0f).SetTarget(&a); });
    Frames(1);
    EXPECT_EQ(Tweens::Kill(&a), 1);
    EXPECT_TRUE(replacement.IsActive());
}

// Every way a callback can kill a tween: the killed one never calls back again and never writes.
TEST_F(TweenLifecycle, KillsItselfInOnUpdate) {
    // The lambda captures the handle by reference and runs only during a step, when the assignment
    // below has long been done. Capturing it by value would copy an empty handle.
    Tween self;
    self = Float(1.0f, 1.0f).OnUpdate([&] {
        log.push_back("update");
        if (value > 0.5f) self.Kill();
    });
    self.OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(120);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "kill");
    EXPECT_EQ(std::count(log.begin(), log.end(), "kill"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 0);
    // The value passes 0.5 at about frame 31, near 0.517, and must stop there although 120 frames
    // run.
    EXPECT_LT(value, 0.6f);
}

TEST_F(TweenLifecycle, KillsItselfInOnStartBeforeWritingAnything) {
    value = 7.0f;
    Tween self;
    // OnStart comes before the first write, so a kill inside it must leave the value at 7 and also
    // skip the OnUpdate of that step.
    self = Float(1.0f, 1.0f).OnStart([&] { self.Kill(); }).OnUpdate(Note("update")).OnKill(Note("kill"));
    Frames(5);
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenLifecycle, EarlierTweenKillsALaterOneInTheSameStep) {
    float first = 0.0f;
    Tween later;
    // Tweens step in the order they were made, so this callback runs before `later` has had its
    // first turn.
    tweens().To([&] { return first; }, [&](float v) { first = v; }, 1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = Float(1.0f, 1.0f).OnUpdate(Note("later update")).OnKill(Note("later kill"));
    Frames(10);
    EXPECT_EQ(log, (Log{"later kill"}));
    EXPECT_EQ(value, 0.0f) << "killed before its turn in the step, so it never moved";
}

TEST_F(TweenLifecycle, OnCompleteKillsAnotherTween) {
    Tween other = Float(1.0f, 5.0f).OnKill(Note("other kill")).OnComplete(Note("other complete"));
    tweens().DelayedCall(0.1f, [&] { other.Kill(); }).OnKill(Note("delay kill"));
    Frames(10);
    // The kill of `other` happens inside the delayed call, after about 6 frames, so its entry
    // comes before the delayed call's own OnKill.
    EXPECT_EQ(log, (Log{"other kill", "delay kill"}));
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenLifecycle, KillingAgainFromOnKillDoesNothing) {
    Tween self;
    self = Float(1.0f, 1.0f).OnKill([&] {
        log.push_back("kill");
        // Both calls reach a tween that is already ending. If either ran the kill again, this
        // callback would call itself without end.
        self.Kill();
        self.Complete();
    });
    Frames(1);
    self.Kill();
    EXPECT_EQ(log, (Log{"kill"}));
}

TEST_F(TweenLifecycle, CompleteFromInsideOnUpdate) {
    Tween self;
    // Completes in the middle of the first step. If the step wrote its own value afterwards, the
    // result would be 9 / 60 = 0.15 and not 9.
    self = Float(9.0f, 1.0f).OnUpdate([&] { self.Complete(); }).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(3);
    EXPECT_EQ(log, (Log{"complete", "kill"}));
    EXPECT_EQ(value, 9.0f);
}

TEST_F(TweenLifecycle, TweensMadeInACallbackStartNextStep) {
    float second = 0.0f;
    // The call fires in the first step and makes a tween with no duration. Were new tweens stepped
    // in the same pass, "second" would be logged one frame too early.
    tweens().DelayedCall(0.0f, [&] {
        tweens().To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.0f).OnComplete(Note("second"));
    });
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"second"}));
}

TEST_F(TweenLifecycle, RelativeAndFrom) {
    value = 2.0f;
    Float(3.0f, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(value, 5.0f) << "relative: the end is an offset from the start";

    value = 2.0f;
    Float(8.0f, 0.5f).From();
    EXPECT_EQ(value, 8.0f) << "From writes its start at once";
    Frames(30);
    EXPECT_EQ(value, 2.0f) << "and ends where the value was";
}

TEST_F(TweenLifecycle, AutoKillOffKeepsTheTweenForRestart) {
    Tween t = Float(1.0f, 0.5f).SetAutoKill(false).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The tween ends at frame 30, and 10 further frames show that it stays alive without
    // completing again. With auto kill off, OnKill comes only from an explicit Kill.
    Frames(40);
    EXPECT_EQ(log, (Log{"complete"}));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(value, 0.0f) << "back at its start";
    Frames(30);
    EXPECT_EQ(log, (Log{"complete", "complete"}));
    t.Kill();
    EXPECT_EQ(log.back(), "kill");
}

TEST_F(TweenLifecycle, HandlesOutliveTheirTweens) {
    // Lasts 6 frames, so it is gone after the 10 below and its handle is stale.
    Tween old = Float(1.0f, 0.1f);
    Frames(10);
    ASSERT_FALSE(old.IsActive());
    // The freed slot goes to the next tween; the old handle must not reach it.
    Tween fresh = Float(2.0f, 1.0f);
    old.Kill();
    old.Pause();
    old.SetEase(Ease::InBack);
    EXPECT_TRUE(fresh.IsPlaying());
    // A stale handle answers with zero and ignores calls; it neither fails nor touches the tween
    // now in use.
    EXPECT_EQ(old.Elapsed(), 0.0f);
    EXPECT_EQ(Tween().IsActive(), false) << "a default handle names nothing";

    scene.reset();  // the whole engine goes
    EXPECT_FALSE(fresh.IsActive());
    fresh.Kill();  // nothing left to reach, and nothing to crash on
}

TEST_F(TweenLifecycle, SceneTeardownDropsTweensWithoutCallbacks) {
    Float(1.0f, 1.0f).OnKill(Note("kill")).OnComplete(Note("complete"));
    Frames(5);
    // Teardown is not a kill: neither OnKill nor OnComplete runs, so work that must happen at the
    // end of a scene cannot rely on them.
    scene.reset();
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifecycle, CapacityIsReservedAndGrowsOnlyWhenExceeded) {
    TweenManager& m = tweens();
    EXPECT_EQ(m.Capacity(), TweenManager::kDefaultCapacity);
    std::vector<float> values(5000, 0.0f);
    // The lambdas keep references to the elements, so the vector must not be resized while the
    // tweens live.
    for (float& v : values) m.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
    EXPECT_EQ(m.ActiveCount(), 5000u);
    EXPECT_GE(m.Capacity(), 5000u);
    Frames(31);
    EXPECT_EQ(m.ActiveCount(), 0u);
    // The peak is kept after all the tweens have ended, unlike the active count.
    EXPECT_EQ(m.Stats().peakActive, 5000u);
    for (float v : values) ASSERT_EQ(v, 1.0f);
}

TEST_F(TweenLifecycle, GenericValuesOfEveryKind) {
    int count = 0;
    Vector2 v2(0.0f);
    Vector4 v4(0.0f);
    Color color = Color::white();
    tweens().To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    tweens().To([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
    // This one keeps the default ease, so only its end value is checked and not its state after a
    // quarter of the time.
    tweens().To([&] { return v4; }, [&](const Vector4& v) { v4 = v; }, Vector4(1, 2, 3, 4), 1.0f);
    tweens().To([&] { return color; }, [&](const Color& c) { color = c; }, Color::clear(), 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_EQ(count, 3) << "ints round: 2.5 goes to 3";
    EXPECT_NEAR(v2.y, 1.0f, 1e-3f);
    EXPECT_NEAR(color.a, 0.75f, 1e-3f);
    Frames(45);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(v4, Vector4(1, 2, 3, 4));
    EXPECT_EQ(color, Color::clear());
}

TEST_F(TweenLifecycle, QuaternionsTakeTheShortWay) {
    // 170 to -170 degrees of yaw is 20 degrees through 180, not 340 through 0.
    Quaternion q = Euler(0, 170, 0);
    const Quaternion end = Euler(0, -170, 0);
    tweens().To([&] { return q; }, [&](const Quaternion& v) { q = v; }, end, 1.0f).SetEase(Ease::Linear);
    // Half of the 20 degree turn gives a yaw of 180, while the long way round would be at 0 here.
    Frames(30);
    EXPECT_LT(Angle(q, Euler(0, 180, 0)), 0.1f);
    Frames(30);
    EXPECT_LT(Angle(q, end), 1e-3f);
}

TEST_F(TweenLifecycle, PlainValuesAndDelayedCalls) {
    std::vector<float> seen;
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](const float& v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Tween call = Tweens::DelayedCall(0.25f, Note("called"));
    Tween cancelled = Tweens::DelayedCall(0.25f, Note("cancelled"));
    cancelled.Kill();
    Frames(14);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"called"}));
    EXPECT_FALSE(call.IsActive());
    Frames(15);
    // One call for each of the 30 frames; the start value 0 is not reported when the tween is
    // made.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweenLifecycle, ProgrammerErrorsAreCaughtWithAFix) {
    // In this style googletest runs the binary again for each death check, going through the test
    // up to that statement in a new process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A step with no end would leave a sequence without a length, so Append must stop the program
    // with a message containing this text.
    EXPECT_DEATH(Tweens::CreateSequence().Append(Float(1.0f, 1.0f).SetLoops(-1)), "endless tween");
    EXPECT_DEATH(
        {
            Tween started = Float(1.0f, 1.0f);
            Frames(1);
            Tweens::CreateSequence().Append(started);
        },
        "fresh tween");
    // A shake has no end value, so From() has nothing to swap.
    EXPECT_DEATH(tweens().Shake([] { return Vector3(0); }, [](const Vector3&) {}, 1.0f, Vector3(1)).From(),
                 "start and an end");
}

}  // namespace
}  // namespace hunt
