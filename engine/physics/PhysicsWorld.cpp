#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebugDraw.h"

namespace hunt {

namespace {

constexpr int kLayers = 32;
constexpr std::int64_t kMaxCellsPerSide = 16;

std::bitset<kLayers * kLayers>& IgnoredLayers() {
    static std::bitset<kLayers * kLayers> ignored;
    return ignored;
}

bool LayersCollide(int a, int b) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return true;
    return !IgnoredLayers()[static_cast<size_t>(a * kLayers + b)];
}

std::uint64_t CellKey(std::int64_t x, std::int64_t z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(z));
}

/// Tells every enabled component of `self`'s object that `other` began or stopped overlapping.
/// Handles are weak because a callback may destroy or switch off anything, including `other`.
void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool entered) {
    if (!self || !other) return;
    GameObject& object = self->gameObject();
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (Component* c : object.GetComponents<Component>()) {
        if (c->isActiveAndEnabled()) targets.emplace_back(c);
    }
    for (const Ref<Component>& target : targets) {
        Component* c = target.get();
        Collider* o = other.get();
        if (c == nullptr || o == nullptr || !c->isActiveAndEnabled()) continue;
        if (entered) {
            c->OnTriggerEnter(*o);
        } else {
            c->OnTriggerExit(*o);
        }
    }
}

void NotifyBoth(Collider* a, Collider* b, bool entered) {
    const Ref<Collider> ra(a), rb(b);
    Notify(ra, rb, entered);
    Notify(rb, ra, entered);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayers || layerB < 0 || layerB >= kLayers) return;
    IgnoredLayers()[static_cast<size_t>(layerA * kLayers + layerB)] = ignore;
    IgnoredLayers()[static_cast<size_t>(layerB * kLayers + layerA)] = ignore;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

void PhysicsWorld::ResetLayerCollisions() { IgnoredLayers().reset(); }

PhysicsWorld::Pair PhysicsWorld::MakePair(Collider& a, Collider& b) {
    const std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    return ia < ib ? Pair{ia, ib, &a, &b} : Pair{ib, ia, &b, &a};
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        ended.push_back(p);
        return true;
    });
    // A collider being destroyed tells only its partners: its own object is going away.
    GameObject& object = collider.gameObject();
    const std::vector<Collider*> usable = object.GetComponents<Collider>();
    const bool destroyed = object.IsDestroyRequested() ||
                           std::find(usable.begin(), usable.end(), &collider) == usable.end();
    // A scene being torn down tells nobody: every partner is going away too.
    if (scene().IsTearingDown()) {
        undelivered_.clear();
        delivering_.reset();
        return;
    }
    // Report after the bookkeeping is final (a callback may make another collider leave), in the
    // same order as a step reports: the older collider's object first.
    for (const Pair& p : ended) {
        // A pair that began this step but whose enter was not delivered yet ends unheard.
        if (auto it = std::lower_bound(undelivered_.begin(), undelivered_.end(), p);
            it != undelivered_.end() && *it == p) {
            undelivered_.erase(it);
            continue;
        }
        if (delivering_ && *delivering_ == p) {
            // Mid-enter: only the first side has heard it begin, so only it hears it end.
            delivering_.reset();
            if (p.a != &collider || !destroyed) Notify(Ref<Collider>(p.a), Ref<Collider>(p.b), false);
            continue;
        }
        const Ref<Collider> a(p.a), b(p.b);
        if (p.a != &collider || !destroyed) Notify(a, b, false);
        if (p.b != &collider || !destroyed) Notify(b, a, false);
    }
}

void PhysicsWorld::Step(FrameStep step) {
    if (step != FrameStep::Physics) return;
    const float fixed = Time::fixedDeltaTime;
    if (!(fixed > 0.0f)) return;
    accumulator_ += Time::deltaTime;
    // The small slack keeps 50 steps per second of 1/50 s frames from losing one to rounding.
    while (accumulator_ + 1e-6f >= fixed) {
        accumulator_ -= fixed;
        simulatedTime_ += fixed;
        Time::fixedTime = static_cast<float>(simulatedTime_);
        Simulate();
    }
    accumulator_ = std::max(accumulator_, 0.0f);
}

std::int64_t PhysicsWorld::CellOf(float v) const { return static_cast<std::int64_t>(std::floor(v / cellSize)); }

void PhysicsWorld::TestPair(const Entry& a, const Entry& b) {
    if (!a.trigger && !b.trigger) return;
    if (a.object == b.object) return;
    if (!LayersCollide(a.layer, b.layer)) return;
    if (!a.bounds.Intersects(b.bounds)) return;
    if (!Overlaps(a.shape, b.shape)) return;
    current_.push_back(MakePair(*a.collider, *b.collider));
}

void PhysicsWorld::BucketByCell() {
    // Group the (cell, entry) records by cell. Over the usual compact area a counting sort keeps
    // this linear in the number of records; scattered far apart, a plain sort does it.
    if (cells_.empty()) return;
    constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
    std::int64_t minX = kBig, maxX = -kBig, minZ = kBig, maxZ = -kBig;
    for (const auto& c : cells_) {
        const auto x = static_cast<std::int64_t>(static_cast<std::int32_t>(c.first >> 32));
        const auto z = static_cast<std::int64_t>(static_cast<std::int32_t>(c.first & 0xffffffffu));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    const std::int64_t width = maxX - minX + 1, depth = maxZ - minZ + 1;
    if (width * depth > static_cast<std::int64_t>(cells_.size()) * 8 + 4096) {
        std::sort(cells_.begin(), cells_.end());
        return;
    }
    auto slot = [&](std::uint64_t key) {
        const auto x = static_cast<std::int64_t>(static_cast<std::int32_t>(key >> 32));
        const auto z = static_cast<std::int64_t>(static_cast<std::int32_t>(key & 0xffffffffu));
        return static_cast<size_t>((x - minX) * depth + (z - minZ));
    };
    cellCounts_.assign(static_cast<size_t>(width * depth) + 1, 0);
    for (const auto& c : cells_) ++cellCounts_[slot(c.first) + 1];
    for (size_t i = 1; i < cellCounts_.size(); ++i) cellCounts_[i] += cellCounts_[i - 1];
    cellScratch_.resize(cells_.size());
    for (const auto& c : cells_) cellScratch_[static_cast<size_t>(cellCounts_[slot(c.first)]++)] = c;
    cells_.swap(cellScratch_);
}

void PhysicsWorld::Simulate() {
    if (!(cellSize > 0.0f)) cellSize = 4.0f;
    entries_.clear();
    cells_.clear();
    large_.clear();
    current_.clear();

    for (Collider* c : colliders_) {
        Entry e{c, &c->gameObject(), c->WorldShape(), {}, c->GetInstanceID(), c->gameObject().layer, c->isTrigger,
                0, 0, 0, 0};
        e.bounds = e.shape.WorldBounds();
        e.cellX0 = CellOf(e.bounds.min.x);
        e.cellZ0 = CellOf(e.bounds.min.z);
        e.cellX1 = CellOf(e.bounds.max.x);
        e.cellZ1 = CellOf(e.bounds.max.z);
        entries_.push_back(e);
    }
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        if (e.cellX1 - e.cellX0 >= kMaxCellsPerSide || e.cellZ1 - e.cellZ0 >= kMaxCellsPerSide) {
            large_.push_back(i);
            continue;
        }
        for (std::int64_t x = e.cellX0; x <= e.cellX1; ++x) {
            for (std::int64_t z = e.cellZ0; z <= e.cellZ1; ++z) cells_.emplace_back(CellKey(x, z), i);
        }
    }
    BucketByCell();

    // Pairs inside each cell. Two colliders sharing several cells are tested only in the cell
    // holding the corner where their bounds start to overlap, so each pair is tested once.
    for (size_t begin = 0; begin < cells_.size();) {
        size_t end = begin + 1;
        while (end < cells_.size() && cells_[end].first == cells_[begin].first) ++end;
        const std::uint64_t key = cells_[begin].first;
        for (size_t i = begin; i < end; ++i) {
            const Entry& a = entries_[static_cast<size_t>(cells_[i].second)];
            for (size_t j = i + 1; j < end; ++j) {
                const Entry& b = entries_[static_cast<size_t>(cells_[j].second)];
                if ((!a.trigger && !b.trigger) || !LayersCollide(a.layer, b.layer) || !a.bounds.Intersects(b.bounds)) {
                    continue;
                }
                if (CellKey(std::max(a.cellX0, b.cellX0), std::max(a.cellZ0, b.cellZ0)) != key) continue;
                TestPair(a, b);
            }
        }
        begin = end;
    }
    // Huge volumes (a whole zone, a location-wide trigger) against everything.
    for (size_t i = 0; i < large_.size(); ++i) {
        const Entry& big = entries_[static_cast<size_t>(large_[i])];
        for (size_t j = 0; j < entries_.size(); ++j) {
            if (static_cast<int>(j) == large_[i]) continue;
            const bool otherLarge = std::find(large_.begin(), large_.end(), static_cast<int>(j)) != large_.end();
            if (otherLarge && static_cast<int>(j) < large_[i]) continue;  // that pair was tested from the other side
            TestPair(big, entries_[j]);
        }
    }
    std::sort(current_.begin(), current_.end());

    began_.clear();
    ended_.clear();
    std::set_difference(current_.begin(), current_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(began_));
    std::set_difference(pairs_.begin(), pairs_.end(), current_.begin(), current_.end(), std::back_inserter(ended_));
    pairs_.swap(current_);
    if (began_.empty() && ended_.empty()) return;

    // Callbacks may switch colliders off (their pairs then end through Remove, exits reported
    // there) or on; the lists below are copies, and each begin is checked to still hold.
    const std::vector<Pair> ended = ended_;
    undelivered_ = began_;
    for (const Pair& p : ended) {
        const Ref<Collider> a(p.a), b(p.b);
        if (a && b) NotifyBoth(p.a, p.b, false);
    }
    while (!undelivered_.empty()) {
        const Pair p = undelivered_.front();
        undelivered_.erase(undelivered_.begin());
        if (!std::binary_search(pairs_.begin(), pairs_.end(), p)) continue;
        const Ref<Collider> a(p.a), b(p.b);
        delivering_ = p;
        Notify(a, b, true);
        const bool intact = delivering_.has_value();
        delivering_.reset();
        if (intact) Notify(b, a, true);
    }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, bool includeTriggers) const {
    std::vector<Collider*> found;
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    const Bounds pb = probe.WorldBounds();
    for (Collider* c : colliders_) {
        if (!includeTriggers && c->isTrigger) continue;
        const ColliderShape s = c->WorldShape();
        if (s.WorldBounds().Intersects(pb) && Overlaps(probe, s)) found.push_back(c);
    }
    return found;
}

bool PhysicsWorld::AreOverlapping(const Collider& a, const Collider& b) const {
    Pair key = MakePair(const_cast<Collider&>(a), const_cast<Collider&>(b));
    return std::binary_search(pairs_.begin(), pairs_.end(), key);
}

void PhysicsWorld::DrawDebug(DebugDraw& draw) const {
    const Color triggerColor(0.2f, 0.9f, 0.9f, 1.0f);
    const Color solidColor(0.6f, 0.6f, 0.6f, 1.0f);
    for (const Collider* c : colliders_) {
        const ColliderShape s = c->WorldShape();
        const Color color = c->isTrigger ? triggerColor : solidColor;
        switch (s.kind) {
            case ColliderShape::Kind::Sphere:
                draw.AddCircle(s.center, s.radius, color);
                break;
            case ColliderShape::Kind::Box:
                draw.AddBox(s.center, s.rotation, s.halfExtents, color);
                break;
            case ColliderShape::Kind::Capsule:
            case ColliderShape::Kind::Cylinder: {
                const Vector3 u = s.Axis() * s.halfHeight;
                draw.AddCircle(s.center - u, s.radius, color);
                draw.AddCircle(s.center + u, s.radius, color);
                draw.AddLine(s.center - u, s.center + u, color);
                break;
            }
        }
    }
}

}  // namespace hunt
