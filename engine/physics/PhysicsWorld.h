// The scene's physics: the set of live colliders, the trigger overlaps between them, and the
// queries the character mover and game code run against them.
//
// Lifecycle: created by the first collider that wakes in a scene (Scene::GetSystem), destroyed
// with the scene after every collider has left. Each frame's physics step runs zero or more fixed
// steps of Time::fixedDeltaTime (scaled time); each fixed step finds the overlapping pairs with a
// uniform grid over the ground plane and reports pairs that began (OnTriggerEnter) and ended
// (OnTriggerExit) to every enabled component of both objects, exits first, in a fixed order.
//
// A pair counts when at least one of the two is a trigger, they sit on different objects, and
// their layers collide. A collider that leaves (disabled, deactivated, destroyed) ends its pairs
// at once and the exits are reported right then, so nobody keeps a partner that is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/physics/ColliderShape.h"

namespace hunt {

class Collider;
class GameObject;
struct DebugDraw;

class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// Broadphase cell edge in metres. Around the size of a typical trigger; colliders spanning
    /// more than 16 x 16 cells are tested against everything instead.
    float cellSize = 4.0f;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "PhysicsWorld"; }

    /// One fixed step now: find overlaps and report the changes. The frame step calls it.
    void Simulate();

    // ---- queries (current transforms, no callbacks) ----
    /// Live colliders whose volume overlaps the sphere.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, bool includeTriggers = true) const;
    /// Whether the last fixed step (or a later leave) left `a` and `b` overlapping.
    bool AreOverlapping(const Collider& a, const Collider& b) const;
    int OverlapCount() const { return static_cast<int>(pairs_.size()); }
    /// Live colliders in the order they joined.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // ---- layers (run-wide, like the game's collision matrix) ----
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void ResetLayerCollisions();

    /// Triggers in cyan, solids in grey.
    void DrawDebug(DebugDraw& draw) const;

    // ---- called by Collider ----
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    struct Pair {
        std::uint64_t idA;
        std::uint64_t idB;
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    struct Entry {
        Collider* collider;
        GameObject* object;
        ColliderShape shape;
        Bounds bounds;
        std::uint64_t id;
        int layer;
        bool trigger;
        std::int64_t cellX0, cellZ0, cellX1, cellZ1;  // grid cells the bounds cover
    };

    static Pair MakePair(Collider& a, Collider& b);
    void TestPair(const Entry& a, const Entry& b);
    std::int64_t CellOf(float v) const;
    void BucketByCell();

    std::vector<Collider*> colliders_;
    std::vector<Pair> pairs_;  // sorted
    float accumulator_ = 0.0f;
    double simulatedTime_ = 0.0;

    // Scratch reused by every step so a step does not allocate once warmed up.
    std::vector<Entry> entries_;
    std::vector<std::pair<std::uint64_t, int>> cells_;  // (cell, entry), grouped by cell
    std::vector<std::pair<std::uint64_t, int>> cellScratch_;
    std::vector<int> cellCounts_;
    std::vector<int> large_;
    std::vector<Pair> current_;
    std::vector<Pair> began_;
    std::vector<Pair> ended_;
    std::vector<Pair> undelivered_;  // began this step, enter not reported yet (sorted)
    std::optional<Pair> delivering_; // enter told to its first side, not yet to the second
};

}  // namespace hunt
