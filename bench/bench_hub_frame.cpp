// A frame of the whole game in the hub, as a player sees it after the loading screen: the village,
// the hero, the visitors walking, the stations, the HUD, sounds and pools.
//
// Two cases: the hero standing still (the village alone), and the hero walking a loop through the
// village on the keyboard, the way a player steers him, so the character mover, the trigger zones
// he crosses and everything that follows him run in every measured frame. Each reports the mean
// time per frame, the median and 99th percentile of single frames (counters p50_us, p99_us) and the
// heap allocations per frame once the scene has settled (allocs_per_frame; the budget is 0), and
// how many game seconds a wall second plays at that cost (game_s_per_wall_s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Input.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "support/AllocationCounter.h"

namespace hunt {
namespace {

/// A square loop around the hero's spawn point: a second on each key at the hero's run, so he
/// passes the task board's and the buyers' zones without ever standing still in one.
constexpr std::array<Key, 4> kLoop{Key::W, Key::D, Key::S, Key::A};
constexpr std::int64_t kFramesPerSide = 40;

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

void RunHub(benchmark::State& state, bool walking) {
    Time::Reset();
    Input::Reset();
    MemoryPrefsStore store;
    auto session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
    {
        auto scene = std::make_unique<Scene>();
        FrameLoop loop(*scene);
        StartupScene::Build(*scene, *session);
        loop.RunSeconds(6.0f);  // loading screen over, visitors out, pools warm
        std::int64_t frame = 0;
        Key held = Key::None;
        // Feeds the key of the loop's current side; what is fed belongs to the next frame.
        auto steer = [&] {
            if (!walking) return;
            const Key want = kLoop[static_cast<std::size_t>((frame / kFramesPerSide) % 4)];
            if (want == held) return;
            if (held != Key::None) Input::FeedKey(held, false);
            Input::FeedKey(want, true);
            held = want;
        };
        // Two full loops before measuring: the hero is up to speed and every zone on the way has
        // been entered once.
        for (; frame < 8 * kFramesPerSide; ++frame) {
            steer();
            loop.RunFrame(FrameLoop::kHeadlessFrameSeconds);
        }
        const std::size_t objects = scene->ObjectCount();
        std::vector<double> micros;
        micros.reserve(1 << 20);
        bench::AllocationCounter::Begin(true);
        bench::AllocationCounter::Pause();
        std::int64_t measured = 0;
        for (auto _ : state) {
            steer();
            const auto start = std::chrono::steady_clock::now();
            bench::AllocationCounter::Resume();
            loop.RunFrame(FrameLoop::kHeadlessFrameSeconds);
            bench::AllocationCounter::Pause();
            const auto stop = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
            ++frame;
            ++measured;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCounter::Count()) /
                                             static_cast<double>(std::max<std::int64_t>(measured, 1));
        state.counters["p50_us"] = Percentile(micros, 0.50);
        state.counters["p99_us"] = Percentile(micros, 0.99);
        state.counters["objects"] = static_cast<double>(objects);
        // Game seconds played per second of wall time at this frame cost (60 frames a game second).
        double total = 0.0;
        for (double us : micros) total += us;
        state.counters["game_s_per_wall_s"] =
            static_cast<double>(measured) * FrameLoop::kHeadlessFrameSeconds / std::max(total * 1e-6, 1e-12);
        bench::AllocationCounter::Begin();
        bench::AllocationCounter::Pause();
        if (held != Key::None) Input::FeedKey(held, false);
    }
    session.reset();
    Input::Reset();
}

void BM_HubFrameHeroStill(benchmark::State& state) { RunHub(state, false); }
void BM_HubFrameHeroWalking(benchmark::State& state) { RunHub(state, true); }

BENCHMARK(BM_HubFrameHeroStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameHeroWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
