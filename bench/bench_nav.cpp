// Costs of the navigation layer at the size of a hunting location (60 x 60 m, 40 solids): the
// Recast build a location pays once per template, an instance from the cached template (every
// later visit), path queries (tracks, tutorial paths, zone points), the crowd of chasing enemies,
// and switching a carving obstacle.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/nav/NavMeshInstance.h"
#include "engine/nav/NavMeshTemplate.h"

namespace hunt {
namespace {

NavMeshDescription Location() {
    NavMeshDescription d;
    d.grounds.push_back({Vector3(0.0f), Vector2(60.0f, 60.0f)});
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> jitter(-2.0f, 2.0f), size(1.0f, 3.0f), turn(0.0f, 90.0f);
    for (int i = 0; i < 40; ++i) {
        const Vector3 at(-25.0f + 7.0f * static_cast<float>(i % 8) + jitter(rng), 1.0f,
                         -24.0f + 10.0f * static_cast<float>(i / 8) + jitter(rng));
        d.solids.push_back(i % 2 == 0 ? NavShape::Box(at, Vector3(size(rng), 2.0f, size(rng)), turn(rng))
                                      : NavShape::Cylinder(at, size(rng) * 0.5f, 2.0f));
    }
    return d;
}

Vector3 RandomOnMesh(NavMeshInstance& mesh, std::mt19937& rng) {
    std::uniform_real_distribution<float> coord(-28.0f, 28.0f);
    for (;;) {
        if (auto hit = mesh.SamplePosition({coord(rng), 0.0f, coord(rng)}, 1.0f, -1)) return hit->position;
    }
}

void BM_NavBuild60x60With40Solids(benchmark::State& state) {
    const NavMeshDescription d = Location();
    for (auto _ : state) benchmark::DoNotOptimize(NavMeshTemplate::Build(d));
}
BENCHMARK(BM_NavBuild60x60With40Solids)->Unit(benchmark::kMillisecond);

void BM_NavInstanceFromCachedTemplate(benchmark::State& state) {
    const auto t = NavMeshTemplate::Build(Location());
    for (auto _ : state) {
        NavMeshInstance mesh(t, Vector3(1000.0f, 0.0f, 0.0f));
        benchmark::DoNotOptimize(mesh.IsValid());
    }
}
BENCHMARK(BM_NavInstanceFromCachedTemplate)->Unit(benchmark::kMicrosecond);

void BM_Nav10000PathQueries(benchmark::State& state) {
    NavMeshInstance mesh(NavMeshTemplate::Build(Location()), Vector3(0.0f));
    std::mt19937 rng(2);
    std::vector<Vector3> ends;
    for (int i = 0; i < 200; ++i) ends.push_back(RandomOnMesh(mesh, rng));
    std::vector<Vector3> corners;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 10000; ++i) {
            found += mesh.CalculatePath(ends[static_cast<size_t>(i % 200)], ends[static_cast<size_t>((i * 7 + 3) % 200)],
                                        -1, corners);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Nav10000PathQueries)->Unit(benchmark::kMillisecond);

void BM_NavCrowd50AgentsFor600Frames(benchmark::State& state) {
    NavMeshInstance mesh(NavMeshTemplate::Build(Location()), Vector3(0.0f));
    std::mt19937 rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        mesh.RemoveAllAgents();
        std::vector<int> agents;
        for (int i = 0; i < 50; ++i) {
            const int a = mesh.AddAgent(RandomOnMesh(mesh, rng), NavAgentParams{});
            mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng));
            agents.push_back(a);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 600; ++frame) {
            mesh.Step(1.0f / 60.0f);
            // Chasers pick a new goal when they get there, as enemies re-target the hero.
            for (int a : agents) {
                if (mesh.AgentRemainingDistance(a) < 0.5f) mesh.SetAgentTarget(a, RandomOnMesh(mesh, rng));
            }
        }
    }
}
BENCHMARK(BM_NavCrowd50AgentsFor600Frames)->Unit(benchmark::kMillisecond);

void BM_NavObstacleOnAndOff(benchmark::State& state) {
    NavMeshInstance mesh(NavMeshTemplate::Build(Location()), Vector3(0.0f));
    for (auto _ : state) {
        const unsigned handle = mesh.AddObstacle(NavShape::Cylinder({3.0f, 1.0f, 5.0f}, 1.5f, 2.0f));
        mesh.ApplyObstacles();
        mesh.RemoveObstacle(handle);
        mesh.ApplyObstacles();
    }
}
BENCHMARK(BM_NavObstacleOnAndOff)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
