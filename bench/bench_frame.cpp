// A busy frame: 2500 running tweens (endless yoyo moves) and 1000 components whose routines wait
// half a second over and over. Reports the time per frame and the heap allocations per frame in
// steady state (counter `allocs_per_frame`; the budget is 0).
//
// Allocations are counted by bench/support/AllocationCounter (HUNT_BENCH_TRACE_ALLOCS=1 prints
// where the first few allocations inside a measured frame come from).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "support/AllocationCounter.h"

namespace hunt {
namespace {

/// Waits half a second, forever: the common shape of polling behaviours.
class Waiter : public Component {
public:
    void Start() override { StartRoutine(Wait()); }

private:
    Routine Wait() {
        while (true) co_await WaitSeconds(0.5f);
    }
};

// Args: tweens, routines. The first case is the one the budget is about; the others split the cost.
void BM_Frame(benchmark::State& state) {
    const auto tweenCount = static_cast<int>(state.range(0));
    const auto routineCount = static_cast<int>(state.range(1));
    Time::Reset();
    // Counted too, only to show the counter is wired (building a scene must allocate).
    bench::AllocationCounter::Begin();
    Scene scene;
    FrameLoop loop(scene);
    for (int i = 0; i < routineCount; ++i) scene.CreateGameObject("waiter").AddComponent<Waiter>();
    for (int i = 0; i < tweenCount; ++i) {
        Transform& t = scene.CreateGameObject("mover").transform();
        t.localPosition = Vector3(static_cast<float>(i % 50), 0.0f, static_cast<float>(i / 50));
        DOMove(t, t.localPosition + Vector3(0.0f, 2.0f, 0.0f), 0.8f + 0.1f * static_cast<float>(i % 5))
            .SetLoops(-1, LoopType::Yoyo);
    }
    // Long enough for every routine to have waited and resumed several times and every tween to
    // have turned round, so pools and lists have reached their steady size.
    const std::size_t setupAllocations = bench::AllocationCounter::Pause();
    loop.RunFrames(240);

    TweenManager& tweens = scene.GetSystem<TweenManager>();
    bench::AllocationCounter::Begin(true);
    bench::AllocationCounter::Pause();
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Resume();
        loop.RunFrame(FrameLoop::kHeadlessFrameSeconds);
        bench::AllocationCounter::Pause();
        ++frames;
    }
    const std::size_t frameAllocations = bench::AllocationCounter::Count();
    bench::AllocationCounter::Begin();
    bench::AllocationCounter::Pause();
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / static_cast<double>(frames);
    state.counters["setup_allocs"] = static_cast<double>(setupAllocations);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["routines"] = static_cast<double>(scene.routines().RunningCount());
}

BENCHMARK(BM_Frame)
    ->ArgNames({"tweens", "routines"})
    ->Args({2500, 1000})
    ->Args({2500, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
