// A busy frame: 2500 running tweens (endless yoyo moves) and 1000 components whose routines wait
// half a second over and over. Reports the time per frame and the heap allocations per frame in
// steady state (counter `allocs_per_frame`; the budget is 0).
//
// Allocations are counted by replacing the global operator new/delete in this program. Set
// HUNT_BENCH_TRACE_ALLOCS=1 to print a backtrace of the first few allocations made inside a
// measured frame (build with -g; resolve addresses with addr2line -Cfe build/bench/bench_frame).
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

bool g_counting = false;
std::size_t g_allocations = 0;
int g_tracesLeft = 0;
bool g_tracing = false;

void NoteAllocation() {
    if (!g_counting) return;
    ++g_allocations;
    if (g_tracesLeft > 0 && !g_tracing) {
        g_tracing = true;  // backtrace() may allocate the first time
        --g_tracesLeft;
        void* frames[48];
        const int depth = backtrace(frames, 48);
        std::fprintf(stderr, "---- allocation inside a measured frame ----\n");
        backtrace_symbols_fd(frames, depth, 2);
        g_tracing = false;
    }
}

void* Allocate(std::size_t size) {
    NoteAllocation();
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    NoteAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    void* p = std::aligned_alloc(align, ((size != 0 ? size : 1) + align - 1) / align * align);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    NoteAllocation();
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    NoteAllocation();
    return std::malloc(size != 0 ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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
    g_allocations = 0;
    g_counting = true;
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
    g_counting = false;
    const std::size_t setupAllocations = g_allocations;
    loop.RunFrames(240);

    TweenManager& tweens = scene.GetSystem<TweenManager>();
    if (const char* trace = std::getenv("HUNT_BENCH_TRACE_ALLOCS"); trace != nullptr && *trace == '1') g_tracesLeft = 5;
    g_allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        g_counting = true;
        loop.RunFrame(FrameLoop::kHeadlessFrameSeconds);
        g_counting = false;
        ++frames;
    }
    g_tracesLeft = 0;
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations) / static_cast<double>(frames);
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
