// Once the hub has settled, a frame of play allocates nothing, also while the hero walks through
// the village and in and out of its zones. The counting allocator of the benchmarks replaces the
// global operator new of this test program, so every allocation of a frame shows.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/hero/PlayerController.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class SteadyFrameAllocTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Canvas::SetScreenSize(540, 960);
        session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
        built = StartupScene::Build(*scene, *session);
        Seconds(6.0f);  // loading screen over, visitors out, pools warm
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        session.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }

    /// One frame with the key of the loop's current side held: a square of a second and a bit on
    /// each side, past the task board and through a buyer's zone, never standing still.
    void WalkFrame() {
        constexpr std::array<Key, 4> kLoop{Key::W, Key::D, Key::S, Key::A};
        const Key want = kLoop[static_cast<std::size_t>((frame_ / 40) % 4)];
        if (want != held_) {
            if (held_ != Key::None) Input::FeedKey(held_, false);
            Input::FeedKey(want, true);
            held_ = want;
        }
        ++frame_;
        Frames(1);
    }

    MemoryPrefsStore store;
    std::unique_ptr<GameSession> session;
    StartupScene::Built built;

private:
    std::int64_t frame_ = 0;
    Key held_ = Key::None;
};

TEST_F(SteadyFrameAllocTest, FramesOfAWalkThroughTheHubAllocateNothing) {
    for (int i = 0; i < 2 * 160; ++i) WalkFrame();  // two loops: every zone on the way entered once
    const Vector3 start = built.hero->transform().position();
    float farthest = 0.0f;
    int allocatingFrames = 0;
    std::size_t total = 0;
    for (int i = 0; i < 4 * 160; ++i) {
        bench::AllocationCounter::Begin();
        WalkFrame();
        const std::size_t count = bench::AllocationCounter::Pause();
        if (count > 0 && allocatingFrames++ < 5)
            ADD_FAILURE() << "walk frame " << i << " allocated " << count << " times";
        total += count;
        farthest = std::max(farthest, glm::distance(built.hero->transform().position(), start));
    }
    EXPECT_EQ(total, 0u) << allocatingFrames
                         << " of 640 frames allocated (HUNT_BENCH_TRACE_ALLOCS=1 in the "
                            "benchmarks shows where)";
    EXPECT_GT(farthest, 3.0f) << "the hero should have walked round the loop";
}

// A strike blends the hero's animations with getter/setter tweens and hangs callbacks on them,
// each capturing a Ref (which std::function would have put on the heap): made and played out
// during play, they allocate nothing.
TEST_F(SteadyFrameAllocTest, TweensWithRefCapturesMadeDuringPlayAllocateNothing) {
    const Ref<PlayerController> hero = built.hero;
    TweenManager& tweens = scene->GetSystem<TweenManager>();
    float value = 0.0f;
    int completed = 0;
    int killed = 0;
    bench::AllocationCounter::Begin();
    for (int i = 0; i < 8; ++i) {
        tweens
            .To([hero, &value] { return hero ? value : 0.0f; },
                [hero, &value](const float& v) {
                    if (hero) value = v;
                },
                1.0f, 0.05f)
            .OnComplete([hero, &completed] { completed += hero ? 1 : 0; })
            .OnKill([hero, &killed, i] { killed += hero && i >= 0 ? 1 : 0; });
        tweens.DelayedCall(0.02f, [hero, &completed] { completed += hero ? 1 : 0; });
        Frames(1);
    }
    Frames(10);
    const std::size_t count = bench::AllocationCounter::Pause();
    EXPECT_EQ(count, 0u) << "making tweens with Ref captures allocated";
    EXPECT_EQ(completed, 16) << "every tween and delayed call should have run to its end";
    EXPECT_EQ(killed, 8);
    EXPECT_EQ(value, 1.0f);
}

// A fight ends many routines at once (strikes, timers, markers): putting their frames back and
// their slots up for reuse must not allocate, even when more end together than ever before, and
// a wave as large as the first then starts without the heap.
Routine WaitAFrame() { co_await NextFrame(); }

TEST_F(SteadyFrameAllocTest, RoutinesEndingAndStartingInWavesAllocateNothingAfterTheFirstStarts) {
    Component& owner = *built.hero;
    constexpr int kWave = 300;  // more than the game ever runs at once
    for (int i = 0; i < kWave; ++i) owner.StartRoutine(WaitAFrame());
    bench::AllocationCounter::Begin();
    Frames(2);  // all of them end in one routine step
    std::size_t count = bench::AllocationCounter::Pause();
    EXPECT_EQ(count, 0u) << "ending a wave of routines allocated";
    bench::AllocationCounter::Begin();
    for (int i = 0; i < kWave; ++i) owner.StartRoutine(WaitAFrame());
    Frames(2);
    count = bench::AllocationCounter::Pause();
    EXPECT_EQ(count, 0u) << "a second wave of routines allocated";
}

}  // namespace
}  // namespace hunt
