// Costs of the navigation layer: the Recast build a location pays once per template, an instance
// from the cached template (every later visit), path queries (tracks, tutorial paths, zone
// points), the crowd of chasing enemies, and switching a carving obstacle.
//
// The first argument of most cases is the side of the square ground in metres (60 is a hunting
// location, 34 the hub), with solids at the density of a location (40 on 60 x 60 m), so each
// line shows how a cost grows with the map; the crowd's second argument is its agent count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/nav/NavMeshInstance.h"
#include "engine/nav/NavMeshTemplate.h"

namespace hunt {
namespace {

/// A square ground `side` metres wide with solids on a jittered grid, one per 7 x 10 m cell.
NavMeshDescription Location(float side = 60.0f) {
    NavMeshDescription d;
    d.grounds.push_back({Vector3(0.0f), Vector2(side, side)});
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> jitter(-2.0f, 2.0f), size(1.0f, 3.0f), turn(0.0f, 90.0f);
    const int columns = std::max(1, static_cast<int>((side - 4.0f) / 7.0f));
    const int rows = std::max(1, static_cast<int>((side - 4.0f) / 10.0f));
    const float x0 = -0.5f * 7.0f * static_cast<float>(columns - 1);
    const float z0 = -0.5f * 10.0f * static_cast<float>(rows - 1);
    for (int i = 0; i < columns * rows; ++i) {
        const Vector3 at(x0 + 7.0f * static_cast<float>(i % columns) + jitter(rng), 1.0f,
                         z0 + 10.0f * static_cast<float>(i / columns) + jitter(rng));
        d.solids.push_back(i % 2 == 0 ? NavShape::Box(at, Vector3(size(rng), 2.0f, size(rng)), turn(rng))
                                      : NavShape::Cylinder(at, size(rng) * 0.5f, 2.0f));
    }
    return d;
}

float SideOf(const benchmark::State& state) { return static_cast<float>(state.range(0)); }

Vector3 RandomOnMesh(NavMeshInstance& mesh, std::mt19937& rng, float side) {
    std::uniform_real_distribution<float> coord(-0.5f * side + 2.0f, 0.5f * side - 2.0f);
    for (;;) {
        if (auto hit = mesh.SamplePosition({coord(rng), 0.0f, coord(rng)}, 1.0f, -1)) return hit->position;
    }
}

void BM_NavBuild(benchmark::State& state) {
    const NavMeshDescription d = Location(SideOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(NavMeshTemplate::Build(d));
    state.counters["solids"] = static_cast<double>(d.solids.size());
}
BENCHMARK(BM_NavBuild)->ArgName("side_m")->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_NavInstanceFromCachedTemplate(benchmark::State& state) {
    const auto t = NavMeshTemplate::Build(Location(SideOf(state)));
    for (auto _ : state) {
        NavMeshInstance mesh(t, Vector3(1000.0f, 0.0f, 0.0f));
        benchmark::DoNotOptimize(mesh.IsValid());
    }
}
BENCHMARK(BM_NavInstanceFromCachedTemplate)
    ->ArgName("side_m")
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond);

void BM_Nav10000PathQueries(benchmark::State& state) {
    const float side = SideOf(state);
    NavMeshInstance mesh(NavMeshTemplate::Build(Location(side)), Vector3(0.0f));
    std::mt19937 rng(2);
    std::vector<Vector3> ends;
    for (int i = 0; i < 200; ++i) ends.push_back(RandomOnMesh(mesh, rng, side));
    std::vector<Vector3> corners;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 10000; ++i) {
            found += mesh.CalculatePath(ends[static_cast<size_t>(i % 200)],
                                        ends[static_cast<size_t>((i * 7 + 3) % 200)], -1, corners);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Nav10000PathQueries)->ArgName("side_m")->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

// Args: ground side, agents. Time is for 600 frames (ten seconds of play).
void BM_NavCrowdFor600Frames(benchmark::State& state) {
    const float side = SideOf(state);
    const auto count = static_cast<int>(state.range(1));
    NavMeshInstance mesh(NavMeshTemplate::Build(Location(side)), Vector3(0.0f));
    std::mt19937 rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        mesh.RemoveAllAgents();
        std::vector<int> agents;
        for (int i = 0; i < count; ++i) {
            const int a = mesh.AddAgent(RandomOnMesh(mesh, rng, side), NavAgentParams{});
            mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng, side));
            agents.push_back(a);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 600; ++frame) {
            mesh.Step(1.0f / 60.0f);
            // Chasers pick a new goal when they get there, as enemies re-target the hero.
            for (int a : agents) {
                if (mesh.AgentRemainingDistance(a) < 0.5f) mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng, side));
            }
        }
    }
    state.counters["agent_frames_per_s"] =
        benchmark::Counter(static_cast<double>(count) * 600.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NavCrowdFor600Frames)
    ->ArgNames({"side_m", "agents"})
    ->Args({34, 5})
    ->Args({60, 10})
    ->Args({60, 50})
    ->Args({60, 100})
    ->Args({120, 100})
    ->Unit(benchmark::kMillisecond);

// Args: agents, the crowd's capacity. Five villagers on the hub's ground in crowds of different
// sizes: Detour walks every slot of its crowd several times per update, walking or not.
void BM_NavCrowdCapacityFor600Frames(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    NavMeshDescription d = Location(34.0f);
    d.settings.maxAgents = static_cast<int>(state.range(1));
    NavMeshInstance mesh(NavMeshTemplate::Build(d), Vector3(0.0f));
    std::mt19937 rng(3);
    std::vector<int> agents;
    for (int i = 0; i < count; ++i) {
        const int a = mesh.AddAgent(RandomOnMesh(mesh, rng, 34.0f), NavAgentParams{});
        mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng, 34.0f));
        agents.push_back(a);
    }
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) {
            mesh.Step(1.0f / 60.0f);
            for (int a : agents) {
                if (mesh.AgentRemainingDistance(a) < 0.5f) mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng, 34.0f));
            }
        }
    }
}
BENCHMARK(BM_NavCrowdCapacityFor600Frames)
    ->ArgNames({"agents", "capacity"})
    ->Args({5, 16})
    ->Args({5, 128})
    ->Unit(benchmark::kMillisecond);

void BM_NavObstacleOnAndOff(benchmark::State& state) {
    NavMeshInstance mesh(NavMeshTemplate::Build(Location(SideOf(state))), Vector3(0.0f));
    for (auto _ : state) {
        const unsigned handle = mesh.AddObstacle(NavShape::Cylinder({3.0f, 1.0f, 5.0f}, 1.5f, 2.0f));
        mesh.ApplyObstacles();
        mesh.RemoveObstacle(handle);
        mesh.ApplyObstacles();
    }
}
BENCHMARK(BM_NavObstacleOnAndOff)->ArgName("side_m")->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
