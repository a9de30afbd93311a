// The scene's physics: the set of live colliders, the trigger overlaps between them, and the
// queries the character mover and game code run against them.
//
// Lifecycle: created by the first collider that wakes in a scene (Scene::GetSystem), destroyed
// with the scene after every collider has left. Each frame's physics step runs zero or more fixed
// steps of Time::fixedDeltaTime (scaled time); each fixed step finds the overlapping pairs with a
// uniform grid over the ground plane and reports pairs that began (OnTriggerEnter) and ended
// (OnTriggerExit) to every enabled component of both objects, exits first, in a fixed order.
// Between steps only the ones whose volume, layer or trigger flag changed, and those that joined,
// are tested again (those that left are taken out of the lists as they go); the pairs come out
// exactly as a test from scratch would give them.
//
// A pair counts when at least one of the two is a trigger, they sit on different objects, and
// their layers collide. A collider that leaves (disabled, deactivated, destroyed) ends its pairs
// at once and the exits are reported right then, so nobody keeps a partner that is gone.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/ColliderShape.h"

namespace hunt {

class Collider;
class Component;
class GameObject;
struct DebugDraw;

class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// Broadphase cell edge in metres. Around the size of a typical trigger; colliders spanning
    /// more than 16 x 16 cells are tested against everything instead.
    float cellSize = 4.0f;
#ifdef NDEBUG
    static constexpr int kDefaultStaticChecks = 0;
#else
    static constexpr int kDefaultStaticChecks = 4;
#endif
    /// How many static colliders (Collider::SetStatic) each fixed step checks against their
    /// promise, in turn; one that changed fails an assert. Debug builds check a few, release
    /// builds none (>= 0).
    int staticChecksPerStep = kDefaultStaticChecks;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "PhysicsWorld"; }

    /// One fixed step now: find overlaps and report the changes. The frame step calls it.
    void Simulate();

    // ---- queries (current transforms, no callbacks) ----
    /// Live colliders whose volume overlaps the sphere.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, bool includeTriggers = true) const;
    /// Solid colliders (not triggers) whose footprint on the ground may reach into the rectangle
    /// `min`..`max` (x and z, metres), in the order they joined, each brought up to date. The
    /// character mover asks this rather than going through every collider; those left out are
    /// sure not to touch anything inside the rectangle.
    void SolidsNear(Vector2 min, Vector2 max, std::vector<const Collider*>& out);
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
    void StaticChanged(Collider& collider);

private:
    struct Pair {
        std::uint64_t idA;
        std::uint64_t idB;
        Collider* a;
        Collider* b;
        // Places of a and b among the entries the pair was found in; a pair only outlives its
        // entries when the set changed, and then the next step tests everything from scratch.
        int indexA;
        int indexB;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    struct Entry {
        Collider* collider;
        GameObject* object;
        ColliderShape shape;
        Bounds bounds;
        std::uint64_t serial;  // the collider's cache serial the shape was taken at
        std::uint64_t id;
        int layer;
        bool trigger;
        bool large;  // spans too many cells: tested against everything
        bool moved;  // changed in this step
        bool stale;  // changed since the grid was made: its cells there are out of date
        std::int64_t cellX0, cellZ0, cellX1, cellZ1;  // grid cells the bounds cover
    };

    static Pair MakePair(Collider& a, Collider& b, int indexA = -1, int indexB = -1);
    void TestPair(const Entry& a, const Entry& b);
    std::int64_t CellOf(float v) const;
    void BucketByCell();
    void Fill(Entry& e, Collider& c) const;
    /// Every pair tested from scratch over the grid.
    void FindAllPairs();
    /// The pairs of the changed ones tested again (Simulate keeps those between unchanged ones).
    void FindPairsOfMoved();
    /// Takes the entry of the collider that was at `place` out of the step's lists, so the next
    /// step goes on from the last one instead of testing everything again.
    void DropEntry(int place);
    /// How many changed or dropped entries the grid takes before a step makes a new one.
    int RegridLimit() const;
    /// Gives each collider its place in colliders_ (Collider::worldIndex_) after joins and leaves.
    void NumberColliders();
    /// Tells both sides of the pairs that ended and began in this step.
    void Report();
    /// Tells every enabled component of `self`'s object that `other` began or stopped overlapping.
    void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool entered);
    void NotifyBoth(Collider* a, Collider* b, bool entered);

    /// Indices of the colliders a step has to look at: all but the frozen static ones.
    const std::vector<int>& Watched();
    /// Static colliders the world has now looked at once stop being looked at.
    void FreezeStatics();
    void CheckStaticPromises();
    /// What every step does last, before it reports: checks and freezes the static colliders.
    void FinishStep();

    std::vector<Collider*> colliders_;
    std::vector<Pair> pairs_;   // sorted
    std::vector<int> watched_;  // colliders_ indices, ascending
    // What a step reads of each watched collider, side by side with watched_, so the step can ask
    // for it ahead of time (only ever prefetched: a step reaches them through the collider).
    struct WatchedMemory {
        const void* collider;
        const void* object;
        const void* transform;
    };
    std::vector<WatchedMemory> watchedMemory_;
    /// Makes `list` hold `count` pairs to be written over, without shrinking its room.
    static void SizeForWriting(std::vector<Pair>& list, std::size_t count);
    /// Whether either side of the pair changed in this step.
    bool Moved(const Pair& p) const;
    /// Asks for the memory of watched_[w] to be brought in, if there is such an entry.
    void PrefetchWatched(std::size_t w) const;
    bool watchedDirty_ = true;         // colliders joined, left or froze since watched_ was made
    std::vector<Collider*> unfrozen_;  // static, in the world, not looked at yet
    std::size_t staticCheckCursor_ = 0;
    bool onlyMovedTested_ = false;    // current_ holds only the pairs of the moved ones
    std::vector<Pair> droppedPairs_;  // the last step's pairs of the moved ones
    std::vector<Pair> mergeScratch_;
    float accumulator_ = 0.0f;
    double simulatedTime_ = 0.0;
    // Whatever makes the last step's entries unusable for the next one: colliders joining or
    // leaving, the layer matrix, the cell size.
    std::uint64_t membership_ = 1;
    // The entries stand for colliders_ up to the last step's count, in the same order; those that
    // left since were dropped from every list (DropEntry), those that joined since come after.
    bool entriesValid_ = false;
    int dropped_ = 0;  // entries dropped since the grid was made
    std::uint64_t numberedMembership_ = 0;
    std::uint64_t entriesLayers_ = 0;
    float entriesCellSize_ = 0.0f;

    // Scratch reused by every step so a step does not allocate once warmed up.
    std::vector<Entry> entries_;
    std::vector<std::pair<std::uint64_t, int>> cells_;  // (cell, entry), grouped by cell
    std::vector<std::pair<std::uint64_t, int>> cellScratch_;
    std::vector<int> cellCounts_;
    std::vector<int> large_;
    std::vector<Pair> current_;
    std::vector<Pair> began_;
    std::vector<Pair> ended_;
    std::vector<int> moved_;
    // Entry::moved packed tight: the pass over the kept pairs reads it for both sides of each.
    std::vector<std::uint8_t> movedMarks_;
    // The grid as the last full test made it: each cell's run of cells_, found by key.
    struct CellRun {
        std::uint64_t key;
        std::uint32_t begin, end;
        bool operator<(const CellRun& o) const { return key < o.key; }
    };
    std::vector<CellRun> runs_;
    std::vector<int> stale_;  // entries changed since then, tested one by one

    // Footprints of the solids for the character mover, on the same grid. Solids that changed
    // since the grid was made are kept aside and checked one by one until there are too many.
    struct Footprint {
        std::uint64_t serial = 0;
        bool solid = false;
        bool restless = false;
        Vector2 min{0.0f};
        Vector2 max{0.0f};
    };
    void BuildFootprints();
    std::vector<Footprint> footprints_;                          // colliders_ order
    std::vector<std::pair<std::uint64_t, int>> footprintCells_;  // (cell, collider index), sorted
    std::vector<int> wideFootprints_;                            // spanning too many cells: checked one by one
    std::vector<int> restless_;
    std::uint64_t footprintsMembership_ = 0;
    float footprintsCellSize_ = 0.0f;
    std::vector<int> candidates_;
    std::vector<Pair> endedScratch_;
    std::vector<Pair> undelivered_;   // began this step, enter not reported yet (sorted)
    std::optional<Pair> delivering_;  // enter told to its first side, not yet to the second
    // Components to tell, the innermost call's on top (a callback may make another collider leave).
    std::vector<Ref<Component>> notifyTargets_;
    // Pairs a leaving collider ended, one list per nesting level of Remove.
    std::deque<std::vector<Pair>> removeScratch_;
    std::size_t removeDepth_ = 0;
};

}  // namespace hunt
