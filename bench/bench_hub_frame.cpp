// A frame of the whole game in the hub, as a player sees it after the loading screen: the village,
// the hero, the visitors walking, the stations, the HUD, sounds and pools. Reports the time per
// frame and the heap allocations per frame once the scene has settled.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/AllocationCounter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"

namespace hunt {
namespace {

void BM_HubFrame(benchmark::State& state) {
    Time::Reset();
    MemoryPrefsStore store;
    auto session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
    std::size_t builtObjects = 0;
    {
        auto scene = std::make_unique<Scene>();
        FrameLoop loop(*scene);
        StartupScene::Build(*scene, *session);
        loop.RunSeconds(6.0f);  // loading screen over, visitors out, pools warm
        builtObjects = scene->ObjectCount();
        bench::AllocationCounter::Begin(true);
        bench::AllocationCounter::Pause();
        std::int64_t frames = 0;
        for (auto _ : state) {
            bench::AllocationCounter::Resume();
            loop.RunFrame(FrameLoop::kHeadlessFrameSeconds);
            bench::AllocationCounter::Pause();
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(frames);
        state.counters["objects"] = static_cast<double>(builtObjects);
    }
    session.reset();
}

BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
