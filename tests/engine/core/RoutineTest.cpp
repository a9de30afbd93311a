/*
 * Runs coroutines on a component through simulated frames and checks when each one resumes, ends
 * or is dropped. A routine given to StartRoutine runs at once up to its first wait, and later
 * steps happen only while Frames advances the scene. Steps, Child and Parent write their progress
 * into the log that the fixture holds, so its content and order show how far they got. Other tests
 * pass their own locals by reference into a small coroutine lambda. Frames are counted at 60 per
 * second, so a 0.1 s wait takes 6 of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

struct Host : Component {};

class RoutineTest : public test::SceneFixture {
protected:
    // Creates the object on the first call and returns the same component afterwards. The pointer
    // is not cleared when the object is destroyed, so a test must not call this after that.
    Host& host() {
        if (host_ == nullptr) host_ = &Make("host").AddComponent<Host>();
        return *host_;
    }
    Host* host_ = nullptr;
    std::vector<std::string> log;
};

// The coroutine keeps a reference to the log, not a copy, so the log has to exist whenever the
// routine resumes. Two different waits in a row let a test tell a timed resume from a next-frame
// one.
Routine Steps(std::vector<std::string>& log, float seconds) {
    log.push_back("begin");
    co_await WaitSeconds(seconds);
    log.push_back("waited");
    co_await NextFrame();
    log.push_back("next");
}

TEST_F(RoutineTest, StartRunsToFirstWaitThenResumesOnTime) {
    RoutineHandle h = host().StartRoutine(Steps(log, 0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(host().IsRoutineRunning(h));
    Frames(29);
    EXPECT_EQ(log.size(), 1u) << "0.5 s at 60 fps is 30 frames";
    Frames(1);
    EXPECT_EQ(log.back(), "waited");
    Frames(1);
    EXPECT_EQ(log.back(), "next");
    EXPECT_FALSE(host().IsRoutineRunning(h));
}

// Even a zero wait suspends: only "begin" is there after the start. One frame then yields "waited"
// but not "next", because NextFrame needs a frame of its own.
TEST_F(RoutineTest, ZeroWaitResumesNextFrame) {
    host().StartRoutine(Steps(log, 0.0f));
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "waited");
}

TEST_F(RoutineTest, ScaledAndRealtimeWaits) {
    Time::timeScale = 0.0f;
    int scaled = 0;
    int real = 0;
    auto scaledWait = [](int& done) -> Routine {
        co_await WaitSeconds(0.1f);
        done = 1;
    };
    auto realWait = [](int& done) -> Routine {
        co_await WaitSecondsRealtime(0.1f);
        done = 1;
    };
    host().StartRoutine(scaledWait(scaled));
    host().StartRoutine(realWait(real));
    // The wait needs 6 frames, so 10 leave a margin for the real-time routine.
    Frames(10);
    EXPECT_EQ(scaled, 0) << "paused time never reaches the wait";
    EXPECT_EQ(real, 1);
}

TEST_F(RoutineTest, StoppedByDeactivationNeverResumes) {
    RoutineHandle h = host().StartRoutine(Steps(log, 0.1f));
    host().gameObject().SetActive(false);
    EXPECT_FALSE(host().IsRoutineRunning(h));
    // Activating the object again before stepping shows that the routine was ended, not merely
    // paused.
    host().gameObject().SetActive(true);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunning) {
    host().StartRoutine(Steps(log, 0.1f));
    host().SetEnabled(false);
    Frames(10);
    EXPECT_EQ(log.back(), "next");
}

TEST_F(RoutineTest, StopByHandleStopAllAndDestroy) {
    RoutineHandle a = host().StartRoutine(Steps(log, 0.1f));
    host().StartRoutine(Steps(log, 0.1f));
    host().StopRoutine(a);
    host().StopRoutine(a);  // twice is harmless
    // The remaining routine logs "waited" in frame 6 and "next" in frame 7, so it has finished
    // before the next part starts.
    Frames(7);
    EXPECT_EQ(std::count(log.begin(), log.end(), "waited"), 1);
    host().StartRoutine(Steps(log, 0.1f));
    host().StopAllRoutines();
    EXPECT_EQ(scene->routines().RunningCount(), 0u);
    host().StartRoutine(Steps(log, 0.1f));
    scene->Destroy(host().gameObject());
    // The count is read a frame after Destroy, so removal need not be immediate.
    Frames(1);
    EXPECT_EQ(scene->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
    host().gameObject().SetActive(false);
    RoutineHandle h = host().StartRoutine(Steps(log, 0.1f));
    // The refused start returns an empty handle. The empty log also shows that calling Steps runs
    // none of its body; only a successful start does.
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begin");
    co_await WaitSeconds(0.1f);
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begin");
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    host().StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
    // The child's wait ends in frame 6 and the parent goes on within that same frame, with no
    // extra frame for the hand-over.
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppingParentStopsTheChildItWaitsFor) {
    RoutineHandle parent = host().StartRoutine(Parent(log));
    host().StopRoutine(parent);
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueElseTestsEachFrame) {
    bool flag = true;
    int stage = 0;
    auto body = [](bool& f, int& s) -> Routine {
        co_await WaitUntil([&f] { return f; });
        s = 1;
        f = false;
        // The flag is false by now, so this second wait suspends and StartRoutine returns with
        // stage at 1.
        co_await WaitUntil([&f] { return f; });
        s = 2;
    };
    host().StartRoutine(body(flag, stage));
    EXPECT_EQ(stage, 1);
    Frames(3);
    EXPECT_EQ(stage, 1);
    flag = true;
    Frames(1);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, RoutineMayStopItsOwnObject) {
    auto body = [](Host& h, std::vector<std::string>& l) -> Routine {
        co_await NextFrame();
        h.gameObject().SetActive(false);
        l.push_back("after deactivate");  // still runs to the next wait, like game engines
        co_await NextFrame();
        l.push_back("never");
    };
    host().StartRoutine(body(host(), log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after deactivate"}));
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

TEST_F(RoutineTest, AnErrorEndsOnlyTheRoutineAndIsLogged) {
    std::vector<std::string> errors;
    // The sink refers to the local vector, so the previous sink is put back before any ASSERT can
    // leave the test early.
    auto previous = Debug::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto body = [](std::vector<std::string>& l) -> Routine {
        co_await NextFrame();
        l.push_back("before");
        throw std::runtime_error("Camera not find.");
    };
    RoutineHandle h = host().StartRoutine(body(log));
    host().StartRoutine(Steps(log, 0.05f));
    Frames(5);
    Debug::SetSink(previous);
    EXPECT_FALSE(host().IsRoutineRunning(h));
    // The throwing routine waits before it logs, so "begin" from the second one comes first. Frame
    // 1 adds "before", frame 3 "waited" (0.05 s) and frame 4 "next".
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "before", "waited", "next"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Camera not find."), std::string::npos);
}

}  // namespace
}  // namespace hunt
