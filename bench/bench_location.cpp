// Hunting locations in the whole game: a location build from its cached template (zones, point of
// interest with its tracks, robber camps, monster) frame by frame, and a steady frame in the
// biggest location with the hero walking the tracks. Reports the longest and p99 frame and the heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/hero/PlayerController.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "support/AllocationCounter.h"

namespace hunt {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

struct Game {
    MemoryPrefsStore store;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    StartupScene::Built built;

    explicit Game(WorldType world) {
        Time::Reset();
        session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
        scene = std::make_unique<Scene>();
        loop = std::make_unique<FrameLoop>(*scene);
        built = StartupScene::Build(*scene, *session);
        loop->RunSeconds(3.0f);
        session->playerStorage.ConcretePlayerData->PlayerWorld.AddPlayerTask(world, InterestType::Bodies,
                                                                             MonsterType::Cyclop);
    }
    ~Game() {
        loop.reset();
        scene.reset();
        session.reset();
    }
    /// LoadLevel as the teleport calls it, then frames until the build reports; each entry is one
    /// frame's time (the first includes the call).
    std::vector<double> Build(WorldType world) {
        std::vector<double> frames;
        Level* level = nullptr;
        Clock::time_point start = Clock::now();
        built.locations->LoadLevel(world, level);
        do {
            loop->RunFrame(FrameLoop::kHeadlessFrameSeconds);
            const Clock::time_point end = Clock::now();
            frames.push_back(Milliseconds(end - start));
            start = end;
        } while (!built.locations->IsLocationLoaded && frames.size() < 600);
        return frames;
    }
};

void BM_LocationBuild(benchmark::State& state) {
    Game game(WorldType::Level_04);
    game.Build(WorldType::Level_04);  // first copy: meshes and pools warm
    std::vector<double> all;
    double longest = 0.0;
    std::size_t buildFrames = 0;
    for (auto _ : state) {
        const std::vector<double> frames = game.Build(WorldType::Level_04);
        buildFrames = frames.size();
        all.insert(all.end(), frames.begin(), frames.end());
        longest = std::max(longest, *std::max_element(frames.begin(), frames.end()));
    }
    state.counters["max_frame_ms"] = longest;
    state.counters["p99_frame_ms"] = Percentile(all, 0.99);
    state.counters["build_frames"] = static_cast<double>(buildFrames);
}

void BM_LocationWalkFrame(benchmark::State& state) {
    Game game(WorldType::Level_04);
    game.Build(WorldType::Level_04);
    Level& level = *game.built.locations->CurrencyLevel;
    PlayerController& hero = *game.built.hero;
    hero.transform().SetPosition(level.HeroSpawnPoint());
    Transform* zone = level.CurrrencyInterestPoint->transform().Find("Zone");
    hero.transform().SetPosition(zone->position());
    game.loop->RunSeconds(2.0f);  // the zone fills and the tracks are made
    const std::vector<Vector3> trail = level.CurrrencyInterestPoint->StepTraces->allPoints;
    std::size_t next = 0;
    Vector3 at = zone->position();
    const float step = hero.baseSpeed * FrameLoop::kHeadlessFrameSeconds;
    std::vector<double> frames;
    frames.reserve(4096);
    bench::AllocationCounter::Begin(false);
    bench::AllocationCounter::Pause();
    std::int64_t count = 0;
    for (auto _ : state) {
        if (next < trail.size()) {
            const Vector3 to = trail[next];
            const Vector3 d = to - at;
            if (glm::length(d) <= step) {
                at = to;
                ++next;
            } else {
                at += glm::normalize(d) * step;
            }
            hero.transform().SetPosition(at);
        }
        const Clock::time_point start = Clock::now();
        bench::AllocationCounter::Resume();
        game.loop->RunFrame(FrameLoop::kHeadlessFrameSeconds);
        bench::AllocationCounter::Pause();
        frames.push_back(Milliseconds(Clock::now() - start));
        ++count;
    }
    state.counters["p99_frame_ms"] = Percentile(frames, 0.99);
    state.counters["max_frame_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(count);
    state.counters["trail_points"] = static_cast<double>(trail.size());
    state.counters["trail_found"] =
        static_cast<double>(next) / static_cast<double>(std::max<std::size_t>(1, trail.size()));
}

BENCHMARK(BM_LocationBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
// About the time it takes to walk the whole trail.
BENCHMARK(BM_LocationWalkFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
