// Hunting locations in the whole game: a location build from its cached template (zones, point of
// interest with its tracks, robber camps, monster) frame by frame, and a steady frame in the
// biggest location with the hero walking the tracks through the fights on the way. Reports the
// longest and p99 frame, the heap allocations per frame, the share of frames with an enemy in
// reach and the game seconds a second of wall time plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/hero/EnemiesDetector.h"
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

/// The hero walking the monster's trail of a freshly built location: he steps onto the point of
/// interest's zone first so the tracks are made, then each Steer() moves him a frame's run along
/// the trail, up to a few metres short of the monster at its end, where he stays.
class TrailWalk {
public:
    explicit TrailWalk(Game& game) : game_(game) {
        game.Build(WorldType::Level_04);
        Level& level = *game.built.locations->CurrencyLevel;
        Transform* zone = level.CurrrencyInterestPoint->transform().Find("Zone");
        at_ = zone->position();
        game.built.hero->transform().SetPosition(at_);
        game.loop->RunSeconds(2.0f);  // the zone fills and the tracks are made
        trail_ = level.CurrrencyInterestPoint->StepTraces->allPoints;
        // A few metres short of the end, where the monster shows: he stands and fights it there.
        if (trail_.size() > 6) trail_.resize(trail_.size() - 6);
        step_ = game.built.hero->baseSpeed * FrameLoop::kHeadlessFrameSeconds;
    }
    /// Moves the hero on; RunFrame() then runs the frame (apart, so a benchmark can time it alone).
    void Steer() {
        if (next_ >= trail_.size()) return;
        const Vector3 d = trail_[next_] - at_;
        if (glm::length(d) <= step_) {
            at_ = trail_[next_];
            ++next_;
        } else {
            at_ += glm::normalize(d) * step_;
        }
        game_.built.hero->transform().SetPosition(at_);
    }
    void RunFrame() { game_.loop->RunFrame(FrameLoop::kHeadlessFrameSeconds); }
    /// An enemy is within the hero's detector: he is in a fight or about to be.
    bool Fighting() const {
        const EnemiesDetector* detector = game_.built.hero->enemiesDetector.get();
        return detector != nullptr && detector->GetNearEnemy() != nullptr;
    }
    double ShareWalked() const {
        return static_cast<double>(next_) / static_cast<double>(std::max<std::size_t>(1, trail_.size()));
    }
    std::size_t TrailPoints() const { return trail_.size(); }

private:
    Game& game_;
    std::vector<Vector3> trail_;
    std::size_t next_ = 0;
    Vector3 at_{0.0f};
    float step_ = 0.0f;
};

// The walk meets the robbers camped on the way and the monster at the trail's end, so the hero
// fights for part of it. A first walk in a first copy of the location is not measured: it grows
// the pools the fights need (markers, health bars, coin flights) once per run.
void BM_LocationWalkFrame(benchmark::State& state) {
    Game game(WorldType::Level_04);
    {
        TrailWalk warm(game);
        for (int i = 0; i < 1500; ++i) {
            warm.Steer();
            warm.RunFrame();
        }
    }
    TrailWalk walk(game);
    std::vector<double> frames;
    frames.reserve(4096);
    bench::AllocationCounter::Begin(true);
    bench::AllocationCounter::Pause();
    std::int64_t count = 0;
    std::int64_t fighting = 0;
    double total = 0.0;
    for (auto _ : state) {
        walk.Steer();
        const Clock::time_point start = Clock::now();
        bench::AllocationCounter::Resume();
        walk.RunFrame();
        bench::AllocationCounter::Pause();
        frames.push_back(Milliseconds(Clock::now() - start));
        total += frames.back();
        fighting += walk.Fighting() ? 1 : 0;
        ++count;
    }
    state.counters["p99_frame_ms"] = Percentile(frames, 0.99);
    state.counters["max_frame_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(count);
    state.counters["fight_share"] = static_cast<double>(fighting) / static_cast<double>(count);
    state.counters["trail_found"] = walk.ShareWalked();
    state.counters["trail_points"] = static_cast<double>(walk.TrailPoints());
    // Game seconds played per second of wall time at this frame cost (60 frames a game second).
    state.counters["game_s_per_wall_s"] =
        static_cast<double>(count) * FrameLoop::kHeadlessFrameSeconds / (total / 1000.0);
}

BENCHMARK(BM_LocationBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
// The whole trail (about 1700 frames), then the hero stands near its end and fights the monster.
BENCHMARK(BM_LocationWalkFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
