// Costs of the physics step: the trigger pass over a hunting location's track (thousands of
// small track-point triggers) with a few dozen moving triggers, at three sizes so the per-collider
// cost shows the grid keeps it linear; a monster's standing track points deep in its hierarchy,
// marked static or not; and the hero's mover among solids.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace hunt {
namespace {

constexpr int kTrackLayer = 9;

/// A moving sense: a 1.5 m trigger sphere, as the hero's and the enemies' detectors are.
Transform& AddSense(Scene& scene, const Vector3& at) {
    GameObject& go = scene.CreateGameObject("mover");
    go.transform().SetPosition(at);
    auto& sense = go.AddComponent<SphereCollider>();
    sense.isTrigger = true;
    sense.radius = 1.5f;
    return go.transform();
}

/// The timed loop: the senses step `stride` each step, turning back every 100 steps.
void StepWhileMoving(benchmark::State& state, PhysicsWorld& world, const std::vector<Transform*>& moving,
                     const Vector3& stride) {
    world.Simulate();
    int step = 0;
    for (auto _ : state) {
        const Vector3 delta = (step++ / 100) % 2 == 0 ? stride : -stride;
        for (Transform* t : moving) t->localPosition += delta;
        world.Simulate();
    }
}

/// The game's own case: a monster's track points, each a trigger a few levels down the monster's
/// hierarchy, standing still while the hero's senses and a couple of enemies move among them.
/// Argument 2 marks the points static (Collider::SetStatic), the promise the game can make for
/// parts that never move, so the two rows show what a step pays for not knowing.
void BM_StandingTriggersUnderParents(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    const bool markedStatic = state.range(2) != 0;
    Scene scene;
    PhysicsWorld::IgnoreLayerCollision(kTrackLayer, kTrackLayer);
    Transform* holder = &scene.CreateGameObject("Monster").transform();
    for (int level = 1; level < depth; ++level) {
        GameObject& go = scene.CreateGameObject("level");
        go.transform().SetParent(holder, false);
        holder = &go.transform();
    }
    for (int i = 0; i < points; ++i) {
        GameObject& go = scene.CreateGameObject("PathPoint");
        go.transform().SetParent(holder, false);
        go.transform().localPosition = {static_cast<float>(i % 20) * 1.5f, 0.0f, static_cast<float>(i / 20) * 1.5f};
        go.layer = kTrackLayer;
        auto& trigger = go.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.5f;
        trigger.SetStatic(markedStatic);
    }
    std::vector<Transform*> moving;
    for (int i = 0; i < 3; ++i) moving.push_back(&AddSense(scene, {static_cast<float>(i) * 7.0f, 0.0f, 3.0f}));
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    StepWhileMoving(state, world, moving, Vector3(0.0f, 0.0f, 0.05f));
    PhysicsWorld::ResetLayerCollisions();
    state.counters["overlaps"] = world.OverlapCount();
}
BENCHMARK(BM_StandingTriggersUnderParents)
    ->ArgNames({"points", "depth", "static"})
    ->Args({170, 6, 0})
    ->Args({170, 6, 1})
    ->Unit(benchmark::kMicrosecond);

/// `points` trigger spheres along a winding track whose area grows with the count, as longer
/// tracks cover more ground; returns the side of that area, metres.
float AddTrack(Scene& scene, int points, bool markStatic) {
    const float side = 60.0f * std::sqrt(static_cast<float>(points) / 2000.0f);
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        GameObject& go = scene.CreateGameObject("point");
        const float row = std::floor(t * 20.0f);
        go.transform().SetPosition({(std::fmod(t * 20.0f, 1.0f) - 0.5f) * side, 0.0f, (row / 20.0f - 0.5f) * side});
        go.layer = kTrackLayer;
        auto& trigger = go.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.5f;
        trigger.SetStatic(markStatic);
    }
    return side;
}

/// `points` static triggers along a winding track and `movers` triggers walking back and forth
/// across it; the area grows with the count, as longer tracks cover more ground.
void BM_TriggerStep(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const int movers = static_cast<int>(state.range(1));
    Scene scene;
    // Track points never need to hear about each other, as in the game.
    PhysicsWorld::IgnoreLayerCollision(kTrackLayer, kTrackLayer);
    const float side = AddTrack(scene, points, false);
    std::vector<Transform*> moving;
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> coord(-0.5f * side, 0.5f * side);
    for (int i = 0; i < movers; ++i) {
        const float x = coord(rng);
        moving.push_back(&AddSense(scene, {x, 0.0f, coord(rng)}));
    }
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    StepWhileMoving(state, world, moving, Vector3(0.1f, 0.0f, 0.0f));
    state.SetComplexityN(points + movers);
    PhysicsWorld::ResetLayerCollisions();
    state.counters["overlaps"] = world.OverlapCount();
}
BENCHMARK(BM_TriggerStep)
    ->Args({500, 12})
    ->Args({2000, 50})
    ->Args({8000, 200})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

/// The same track with things coming and going as they do in a fight: every step one arrow
/// (a small trigger) is loosed and the oldest of the `flying` ones is put away.
void BM_TriggerStepWithArrivals(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const int flying = static_cast<int>(state.range(1));
    Scene scene;
    PhysicsWorld::IgnoreLayerCollision(kTrackLayer, kTrackLayer);
    const float side = AddTrack(scene, points, true);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-0.5f * side, 0.5f * side);
    std::vector<GameObject*> arrows;
    for (int i = 0; i < flying; ++i) {
        GameObject& go = scene.CreateGameObject("arrow");
        go.transform().SetPosition({coord(rng), 0.0f, coord(rng)});
        auto& head = go.AddComponent<SphereCollider>();
        head.isTrigger = true;
        head.radius = 0.2f;
        arrows.push_back(&go);
    }
    std::vector<Transform*> moving;
    for (int i = 0; i < 3; ++i) moving.push_back(&AddSense(scene, {coord(rng), 0.0f, coord(rng)}));
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    world.Simulate();
    std::size_t next = 0;
    for (auto _ : state) {
        // The oldest goes away and comes back as a new arrow somewhere else.
        GameObject& arrow = *arrows[next];
        next = (next + 1) % arrows.size();
        arrow.SetActive(false);
        arrow.transform().SetPosition({coord(rng), 0.0f, coord(rng)});
        arrow.SetActive(true);
        for (Transform* t : moving) t->localPosition.x += 0.05f;
        world.Simulate();
    }
    PhysicsWorld::ResetLayerCollisions();
    state.counters["overlaps"] = world.OverlapCount();
}
BENCHMARK(BM_TriggerStepWithArrivals)->Args({2000, 8})->Unit(benchmark::kMicrosecond);

void BM_CharacterMoverAmong100Solids(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 100; ++i) {
        GameObject& go = scene.CreateGameObject("solid");
        go.transform().SetPosition(
            {-27.0f + 6.0f * static_cast<float>(i % 10), 1.0f, -27.0f + 6.0f * static_cast<float>(i / 10)});
        if (i % 2 == 0) {
            go.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
        } else {
            go.AddComponent<CylinderCollider>().radius = 1.0f;
        }
    }
    GameObject& hero = scene.CreateGameObject("hero");
    auto& mover = hero.AddComponent<CharacterMover>();
    int frame = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(frame++) * 0.01f;
        mover.Move({0.08f * std::cos(angle), -0.1f, 0.08f * std::sin(angle)});  // 5 m/s at 60 frames a second
    }
}
BENCHMARK(BM_CharacterMoverAmong100Solids)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
