#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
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

/// Bumped whenever the layer matrix changes: the pairs of the last step no longer hold then.
std::uint64_t g_layerMatrixVersion = 1;

}  // namespace

// Handles are weak because a callback may destroy or switch off anything, including `other`.
void PhysicsWorld::Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool entered) {
    if (!self || !other) return;
    GameObject& object = self->gameObject();
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    // This call's targets go on top of the ones of the calls it is nested in (a callback may make
    // another collider leave), all in one list kept between calls and reserved as colliders join,
    // so telling allocates nothing in play. Reached by place: a nested call may move the list.
    const std::size_t begin = notifyTargets_.size();
    for (const auto& c : object.components()) {
        if (c->IsAlive() && c->isActiveAndEnabled()) notifyTargets_.emplace_back(c.get());
    }
    const std::size_t end = notifyTargets_.size();
    for (std::size_t k = begin; k < end; ++k) {
        Component* c = notifyTargets_[k].get();
        Collider* o = other.get();
        if (c == nullptr || o == nullptr || !c->isActiveAndEnabled()) continue;
        if (entered) {
            c->OnTriggerEnter(*o);
        } else {
            c->OnTriggerExit(*o);
        }
    }
    notifyTargets_.resize(begin);
}

void PhysicsWorld::NotifyBoth(Collider* a, Collider* b, bool entered) {
    const Ref<Collider> ra(a), rb(b);
    Notify(ra, rb, entered);
    Notify(rb, ra, entered);
}

namespace {
/// Nesting levels of Notify (a callback making another collider leave) the targets list is
/// reserved for, each as many components as the largest object in the world has.
constexpr std::size_t kNotifyLevels = 4;
constexpr std::size_t kNotifyTargetsAtStart = 64;
// Pairs a leaving collider ends, room made once per nesting level (a hero's detector may overlap
// dozens of track points); one ending more than that grows the list once for the run.
constexpr std::size_t kEndedPairsAtStart = 64;
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) { notifyTargets_.reserve(kNotifyTargetsAtStart); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayers || layerB < 0 || layerB >= kLayers) return;
    IgnoredLayers()[static_cast<size_t>(layerA * kLayers + layerB)] = ignore;
    IgnoredLayers()[static_cast<size_t>(layerB * kLayers + layerA)] = ignore;
    ++g_layerMatrixVersion;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

void PhysicsWorld::ResetLayerCollisions() {
    IgnoredLayers().reset();
    ++g_layerMatrixVersion;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(Collider& a, Collider& b, int indexA, int indexB) {
    const std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    return ia < ib ? Pair{ia, ib, &a, &b, indexA, indexB} : Pair{ib, ia, &b, &a, indexB, indexA};
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
        // The lists kept a slot per collider follow the world's own list now, in the frame that
        // made the collider, rather than in the next step or query.
        if (entries_.capacity() < colliders_.capacity()) {
            entries_.reserve(colliders_.capacity());
            movedMarks_.reserve(colliders_.capacity());
            footprints_.reserve(colliders_.capacity());
        }
        const std::size_t targets = kNotifyLevels * collider.gameObject().components().size();
        if (notifyTargets_.capacity() < targets)
            notifyTargets_.reserve(std::max(targets, 2 * notifyTargets_.capacity()));
        ++membership_;
        watchedDirty_ = true;
        collider.frozen_ = false;
        if (collider.static_) unfrozen_.push_back(&collider);
    }
}

void PhysicsWorld::StaticChanged(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) return;
    // Off: looked at from now on. On: looked at until the next step has seen it once.
    collider.frozen_ = false;
    std::erase(unfrozen_, &collider);
    if (collider.static_) unfrozen_.push_back(&collider);
    watchedDirty_ = true;
}

const std::vector<int>& PhysicsWorld::Watched() {
    if (watchedDirty_) {
        watchedDirty_ = false;
        watched_.clear();
        watchedMemory_.clear();
        for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) {
            const Collider* c = colliders_[static_cast<size_t>(i)];
            if (c->frozen_) continue;
            watched_.push_back(i);
            watchedMemory_.push_back({c, &c->gameObject(), &c->transform()});
        }
    }
    return watched_;
}

namespace {
/// Cache lines a watched collider's check reads (the collider with its own fields, its object's
/// layer, the transform's local values and what PlacementStamp keeps).
constexpr int kColliderLines = 4;
constexpr int kObjectLines = 2;
constexpr int kTransformLines = 4;
/// How many watched colliders ahead to ask for: far enough for memory to answer in time.
constexpr std::size_t kPrefetchAhead = 6;

void PrefetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int k = 0; k < lines; ++k) __builtin_prefetch(p + 64 * k);
}
}  // namespace

void PhysicsWorld::SizeForWriting(std::vector<Pair>& list, std::size_t count) {
    // Room ends up just as pushing the pairs one by one would leave it (doubled until they fit, in
    // one go), so play keeps the headroom it had and allocates no more often.
    if (list.capacity() < count) {
        std::size_t room = std::max<std::size_t>(list.capacity(), 1);
        while (room < count) room *= 2;
        list.reserve(room);
    }
    list.resize(count);
}

bool PhysicsWorld::Moved(const Pair& p) const {
    return (movedMarks_[static_cast<size_t>(p.indexA)] | movedMarks_[static_cast<size_t>(p.indexB)]) != 0;
}

void PhysicsWorld::PrefetchWatched(std::size_t w) const {
    // Stepping over hundreds of colliders that stand still is all waiting on memory: each lives in
    // its own corner of the heap. Asking ahead changes nothing but when the memory arrives.
    if (w >= watchedMemory_.size()) return;
    const WatchedMemory& m = watchedMemory_[w];
    PrefetchLines(m.collider, kColliderLines);
    PrefetchLines(m.object, kObjectLines);
    PrefetchLines(m.transform, kTransformLines);
    // And the part of its entry the step compares against.
    if (const auto i = static_cast<std::size_t>(watched_[w]); i < entries_.size())
        __builtin_prefetch(&entries_[i].serial);
}

void PhysicsWorld::FreezeStatics() {
    if (unfrozen_.empty()) return;
    // Each was refreshed by this step (every collider is, when the set changed; the watched ones
    // otherwise), so its cache is what it promises to stay.
    for (Collider* c : unfrozen_) c->frozen_ = true;
    unfrozen_.clear();
    watchedDirty_ = true;
}

void PhysicsWorld::CheckStaticPromises() {
    if (entries_.size() != colliders_.size()) return;
    const std::size_t checks = std::min(static_cast<std::size_t>(std::max(staticChecksPerStep, 0)), colliders_.size());
    for (std::size_t k = 0; k < checks; ++k) {
        staticCheckCursor_ = (staticCheckCursor_ + 1) % colliders_.size();
        const Collider& c = *colliders_[staticCheckCursor_];
        if (!c.frozen_) continue;
        const ColliderShape shape = c.WorldShape();
        const Entry& e = entries_[staticCheckCursor_];
        HUNT_ASSERT(SameShape(shape, c.cache_.shape) && SameBits(shape.WorldBounds(), c.cache_.bounds) &&
                        c.isTrigger == e.trigger && c.gameObject().layer == e.layer,
                    "a static collider (or a parent) moved, or its fields, trigger flag or layer changed; call "
                    "SetStatic(false) on it before changing it");
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    int place = -1;
    if (const auto it = std::find(colliders_.begin(), colliders_.end(), &collider); it != colliders_.end()) {
        place = static_cast<int>(it - colliders_.begin());
        colliders_.erase(it);
        ++membership_;
        watchedDirty_ = true;
    }
    collider.worldIndex_ = -1;
    // Out of the world it may move; it is looked at again when it comes back.
    collider.frozen_ = false;
    std::erase(unfrozen_, &collider);
    // A list per nesting level (an exit below may make another collider leave), kept between
    // calls, so an arrow or a monster leaving mid-play allocates nothing once warmed up.
    if (removeDepth_ == removeScratch_.size()) removeScratch_.emplace_back().reserve(kEndedPairsAtStart);
    std::vector<Pair>& ended = removeScratch_[removeDepth_];
    ended.clear();
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        ended.push_back(p);
        return true;
    });
    if (place >= 0) DropEntry(place);
    // A scene being torn down tells nobody: every partner is going away too.
    if (scene().IsTearingDown()) {
        undelivered_.clear();
        delivering_.reset();
        return;
    }
    if (ended.empty()) return;
    // A collider being destroyed tells only its partners: its own object is going away.
    GameObject& object = collider.gameObject();
    bool usable = false;
    // Only this object's own components can be `collider`; its children's never match.
    object.ForEachComponentInChildren<Collider>([&](const Collider& c) { usable = usable || &c == &collider; },
                                                /*includeInactive=*/true);
    const bool destroyed = object.IsDestroyRequested() || !usable;
    ++removeDepth_;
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
    ended.clear();
    --removeDepth_;
}

int PhysicsWorld::RegridLimit() const { return 64 + static_cast<int>(entries_.size() / 16); }

void PhysicsWorld::DropEntry(int place) {
    // One that joined after the last step has no entry yet.
    if (!entriesValid_ || place >= static_cast<int>(entries_.size())) return;
    // A scene being torn down, or many gone since the grid was made: the next step starts afresh,
    // which is cheaper than mending the lists for each.
    ++dropped_;
    if (scene().IsTearingDown() || static_cast<int>(stale_.size()) + dropped_ > RegridLimit()) {
        entriesValid_ = false;
        return;
    }
    // Everything after it moves down one place, as a test from scratch would number them; its
    // grid records stay as blanks so the runs keep their places.
    entries_.erase(entries_.begin() + place);
    movedMarks_.erase(movedMarks_.begin() + place);
    auto shift = [place](int& i) {
        if (i > place) --i;
    };
    for (auto& cell : cells_) {
        if (cell.second == place) {
            cell.second = -1;
        } else {
            shift(cell.second);
        }
    }
    for (std::vector<int>* list : {&large_, &stale_, &moved_}) {
        std::erase(*list, place);
        for (int& i : *list) shift(i);
    }
    for (Pair& p : pairs_) {
        shift(p.indexA);
        shift(p.indexB);
    }
}

void PhysicsWorld::NumberColliders() {
    if (numberedMembership_ == membership_) return;
    numberedMembership_ = membership_;
    for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) colliders_[static_cast<size_t>(i)]->worldIndex_ = i;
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
    current_.push_back(MakePair(*a.collider, *b.collider, static_cast<int>(&a - entries_.data()),
                                static_cast<int>(&b - entries_.data())));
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

void PhysicsWorld::Fill(Entry& e, Collider& c) const {
    e.collider = &c;
    e.object = &c.gameObject();
    e.shape = c.cache_.shape;
    e.bounds = c.cache_.bounds;
    e.serial = c.cache_.serial;
    e.id = c.GetInstanceID();
    e.layer = c.gameObject().layer;
    e.trigger = c.isTrigger;
    e.cellX0 = CellOf(e.bounds.min.x);
    e.cellZ0 = CellOf(e.bounds.min.z);
    e.cellX1 = CellOf(e.bounds.max.x);
    e.cellZ1 = CellOf(e.bounds.max.z);
    e.large = e.cellX1 - e.cellX0 >= kMaxCellsPerSide || e.cellZ1 - e.cellZ0 >= kMaxCellsPerSide;
}

void PhysicsWorld::Simulate() {
    if (!(cellSize > 0.0f)) cellSize = 4.0f;
    current_.clear();
    // The same colliders as last step, the same layers and cells: only the ones that changed need
    // testing again. Otherwise everything is tested from scratch.
    const bool sameSet = entriesValid_ && entriesLayers_ == g_layerMatrixVersion && entriesCellSize_ == cellSize;
    if (!sameSet) {
        FindAllPairs();
    } else {
        for (const int m : moved_) {
            entries_[static_cast<size_t>(m)].moved = false;
            movedMarks_[static_cast<size_t>(m)] = 0;
        }
        moved_.clear();
        // Those that joined since the last step come last, each a changed one with no grid cells
        // yet; those that left were taken out of the lists as they went (DropEntry).
        const std::size_t known = entries_.size();
        HUNT_ASSERT(known <= colliders_.size(), "the entries must be a prefix of the colliders; DropEntry missed one");
        if (known < colliders_.size()) {
            entries_.resize(colliders_.size());
            movedMarks_.resize(colliders_.size(), 0);
        }
        NumberColliders();
        // Frozen static colliders are left out: they promised to stay as they are. Nothing writes
        // a transform during the loop, so it is one pass.
        const std::uint64_t pass = Transform::NewPass();
        const std::vector<int>& watched = Watched();
        for (std::size_t w = 0; w < kPrefetchAhead; ++w) PrefetchWatched(w);
        for (std::size_t w = 0; w < watched.size(); ++w) {
            PrefetchWatched(w + kPrefetchAhead);
            const int i = watched[w];
            Collider& c = *colliders_[static_cast<size_t>(i)];
            c.Refresh(pass);
            Entry& e = entries_[static_cast<size_t>(i)];
            // The same serial: the cache has not changed since the entry was filled from it.
            const bool joined = static_cast<std::size_t>(i) >= known;
            HUNT_ASSERT(!joined || !c.frozen_, "a collider joining the world must be watched; Add clears frozen_");
            e.moved = joined || e.trigger != c.isTrigger || e.layer != c.gameObject().layer ||
                      (e.serial != c.cache_.serial &&
                       (!SameShape(e.shape, c.cache_.shape) || !SameBits(e.bounds, c.cache_.bounds)));
            if (!e.moved) continue;
            const bool wasStale = e.stale;
            Fill(e, c);
            e.moved = true;
            movedMarks_[static_cast<size_t>(i)] = 1;
            e.stale = true;
            if (!wasStale) stale_.push_back(i);
            moved_.push_back(i);
        }
        // Nothing changed: the same pairs overlap, nothing begins or ends.
        if (moved_.empty()) {
            FinishStep();
            return;
        }
        // Once many have strayed from where the grid has them, a new grid is cheaper.
        if (static_cast<int>(stale_.size()) + dropped_ > RegridLimit()) {
            FindAllPairs();
        } else {
            FindPairsOfMoved();
        }
    }
    began_.clear();
    ended_.clear();
    std::sort(current_.begin(), current_.end());
    if (!onlyMovedTested_) {
        std::set_difference(current_.begin(), current_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(began_));
        std::set_difference(pairs_.begin(), pairs_.end(), current_.begin(), current_.end(), std::back_inserter(ended_));
        pairs_.swap(current_);
    } else {
        // Pairs between two unmoved colliders hold as before and stay in order; the moved ones'
        // pairs are dropped and those found again merged in. Whatever began or ended
        // is among the moved ones' pairs: those found again against those they had.
        // Counted first and written in place: a push per pair was most of the cost of these lists.
        std::size_t movedCount = 0;
        for (const Pair& p : pairs_) movedCount += Moved(p) ? 1 : 0;
        SizeForWriting(droppedPairs_, movedCount);
        Pair* drop = droppedPairs_.data();
        for (const Pair& p : pairs_) {
            if (Moved(p)) *drop++ = p;
        }
        std::set_difference(current_.begin(), current_.end(), droppedPairs_.begin(), droppedPairs_.end(),
                            std::back_inserter(began_));
        std::set_difference(droppedPairs_.begin(), droppedPairs_.end(), current_.begin(), current_.end(),
                            std::back_inserter(ended_));
        // Most steps the moved ones overlap just what they did: the list is already what the merge
        // would make of it (a pair found again names the same colliders at the same places).
        if (!began_.empty() || !ended_.empty()) {
            SizeForWriting(mergeScratch_, pairs_.size() - movedCount + current_.size());
            Pair* out = mergeScratch_.data();
            auto found = current_.cbegin();
            for (const Pair& p : pairs_) {
                if (Moved(p)) continue;
                while (found != current_.cend() && *found < p) *out++ = *found++;
                *out++ = p;
            }
            std::copy(found, current_.cend(), out);
            pairs_.swap(mergeScratch_);
            // The two lists trade places every merge: the one that grew hands its room on, in this
            // step, so that the next merge does not grow the other one.
            if (mergeScratch_.capacity() < pairs_.capacity()) mergeScratch_.reserve(pairs_.capacity());
        }
    }
    FinishStep();
    if (began_.empty() && ended_.empty()) return;
    Report();
}

void PhysicsWorld::FinishStep() {
    CheckStaticPromises();
    FreezeStatics();
}

void PhysicsWorld::FindAllPairs() {
    entries_.clear();
    moved_.clear();
    onlyMovedTested_ = false;
    cells_.clear();
    large_.clear();
    entriesValid_ = true;
    dropped_ = 0;
    entriesLayers_ = g_layerMatrixVersion;
    entriesCellSize_ = cellSize;
    movedMarks_.assign(colliders_.size(), 0);

    stale_.clear();
    const std::uint64_t pass = Transform::NewPass();
    NumberColliders();
    for (Collider* c : colliders_) {
        c->Refresh(pass);
        Entry e{};
        Fill(e, *c);
        entries_.push_back(e);
    }
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        if (e.large) {
            large_.push_back(i);
            continue;
        }
        for (std::int64_t x = e.cellX0; x <= e.cellX1; ++x) {
            for (std::int64_t z = e.cellZ0; z <= e.cellZ1; ++z) cells_.emplace_back(CellKey(x, z), i);
        }
    }
    BucketByCell();
    runs_.clear();
    for (size_t begin = 0; begin < cells_.size();) {
        size_t end = begin + 1;
        while (end < cells_.size() && cells_[end].first == cells_[begin].first) ++end;
        runs_.push_back({cells_[begin].first, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
        begin = end;
    }
    std::sort(runs_.begin(), runs_.end());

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
            if (entries_[j].large && static_cast<int>(j) < large_[i]) continue;  // tested from the other side
            TestPair(big, entries_[j]);
        }
    }
}

void PhysicsWorld::FindPairsOfMoved() {
    // Which pairs hold between two unchanged colliders has not changed: Simulate keeps them.
    onlyMovedTested_ = true;
    // Each changed collider against every other it may touch, each pair once, the two in the order
    // the full test takes them (a huge volume first, else the older entry first), so the overlap
    // test sees exactly what it would have seen. The others come from three places: the grid
    // (where it is still right), the huge volumes, and those that changed since the grid was made.
    const int count = static_cast<int>(entries_.size());
    auto test = [&](int m, int j) {
        const Entry& a = entries_[static_cast<size_t>(m)];
        const Entry& b = entries_[static_cast<size_t>(j)];
        if (!a.bounds.Intersects(b.bounds) || (!a.trigger && !b.trigger)) return;
        const bool aFirst = a.large != b.large ? a.large : m < j;
        if (aFirst) {
            TestPair(a, b);
        } else {
            TestPair(b, a);
        }
    };
    for (const int m : moved_) {
        const Entry& a = entries_[static_cast<size_t>(m)];
        if (a.large) {
            for (int j = 0; j < count; ++j) {
                if (j == m || (entries_[static_cast<size_t>(j)].moved && j < m)) continue;
                test(m, j);
            }
            continue;
        }
        // Along a row the cell keys climb by one with z, unless the row crosses from negative z to
        // positive (the low half wraps): one search finds where the row starts, and each next cell
        // is at most one run further on.
        const bool climbing = static_cast<std::uint32_t>(a.cellZ0) <= static_cast<std::uint32_t>(a.cellZ1);
        for (std::int64_t x = a.cellX0; x <= a.cellX1; ++x) {
            auto run = runs_.end();
            for (std::int64_t z = a.cellZ0; z <= a.cellZ1; ++z) {
                const std::uint64_t key = CellKey(x, z);
                if (!climbing || z == a.cellZ0) {
                    run = std::lower_bound(runs_.begin(), runs_.end(), CellRun{key, 0, 0});
                } else {
                    while (run != runs_.end() && run->key < key) ++run;
                }
                if (run == runs_.end() || run->key != key) continue;
                for (std::uint32_t r = run->begin; r < run->end; ++r) {
                    const int j = cells_[r].second;
                    if (j < 0 || j == m) continue;  // left since the grid was made, or itself
                    const Entry& b = entries_[static_cast<size_t>(j)];
                    if (b.stale) continue;
                    // Tested only in the cell holding the corner where the two start to overlap.
                    if (CellKey(std::max(a.cellX0, b.cellX0), std::max(a.cellZ0, b.cellZ0)) != key) continue;
                    test(m, j);
                }
            }
        }
        for (const int j : large_) {
            if (!entries_[static_cast<size_t>(j)].stale) test(m, j);
        }
        for (const int j : stale_) {
            if (j == m || (entries_[static_cast<size_t>(j)].moved && j < m)) continue;
            test(m, j);
        }
    }
}

void PhysicsWorld::Report() {
    // Callbacks may switch colliders off (their pairs then end through Remove, exits reported
    // there) or on; the lists below are copies, and each begin is checked to still hold.
    endedScratch_ = ended_;
    undelivered_ = began_;
    for (const Pair& p : endedScratch_) {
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

namespace {

constexpr std::size_t kMaxRestless = 8;
/// Footprints are grown by this much so rounding in the mover's push never reaches past them.
constexpr float kFootprintSlack = 0.01f;

Vector2 FlatXZ(Vector3 v) { return {v.x, v.z}; }

/// The ground rectangle holding what the character mover pushes against for this shape (see
/// CharacterMover::ResolveSolids: discs, the shadows of capsules and cylinders, turned rectangles).
void FootprintOf(const ColliderShape& s, Vector2& lo, Vector2& hi) {
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            lo = FlatXZ(s.center) - Vector2(s.radius);
            hi = FlatXZ(s.center) + Vector2(s.radius);
            break;
        case ColliderShape::Kind::Capsule:
        case ColliderShape::Kind::Cylinder: {
            const Vector3 u = s.Axis() * s.halfHeight;
            const Vector2 a = FlatXZ(s.center - u), b = FlatXZ(s.center + u);
            lo = glm::min(a, b) - Vector2(s.radius);
            hi = glm::max(a, b) + Vector2(s.radius);
            break;
        }
        case ColliderShape::Kind::Box: {
            Vector2 az = FlatXZ(s.rotation * Vector3(0.0f, 0.0f, 1.0f));
            az = IsZero(az) ? Vector2(0.0f, 1.0f) : Normalized(az);
            const Vector2 ax(az.y, -az.x);
            const Vector2 e = glm::abs(ax) * s.halfExtents.x + glm::abs(az) * s.halfExtents.z;
            lo = FlatXZ(s.center) - e;
            hi = FlatXZ(s.center) + e;
            break;
        }
    }
    lo -= Vector2(kFootprintSlack);
    hi += Vector2(kFootprintSlack);
}

bool Touches(const Vector2& lo, const Vector2& hi, const Vector2& min, const Vector2& max) {
    // Written so that NaN reads as touching: such a collider is always handed over.
    return !(hi.x < min.x || lo.x > max.x || hi.y < min.y || lo.y > max.y);
}

}  // namespace

void PhysicsWorld::BuildFootprints() {
    footprintsMembership_ = membership_;
    footprintsCellSize_ = cellSize;
    footprints_.resize(colliders_.size());
    footprintCells_.clear();
    wideFootprints_.clear();
    restless_.clear();
    restless_.reserve(kMaxRestless);
    NumberColliders();
    for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) {
        const Collider& c = *colliders_[static_cast<size_t>(i)];
        Footprint& f = footprints_[static_cast<size_t>(i)];
        f.serial = c.cache_.serial;
        f.solid = !c.isTrigger;
        f.restless = false;
        FootprintOf(c.cache_.shape, f.min, f.max);
        if (!f.solid) continue;
        const bool finite =
            std::isfinite(f.min.x) && std::isfinite(f.min.y) && std::isfinite(f.max.x) && std::isfinite(f.max.y);
        const std::int64_t x0 = finite ? CellOf(f.min.x) : 0, x1 = finite ? CellOf(f.max.x) : kMaxCellsPerSide;
        const std::int64_t z0 = finite ? CellOf(f.min.y) : 0, z1 = finite ? CellOf(f.max.y) : 0;
        if (!(x1 - x0 < kMaxCellsPerSide && z1 - z0 < kMaxCellsPerSide)) {
            wideFootprints_.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t z = z0; z <= z1; ++z) footprintCells_.emplace_back(CellKey(x, z), i);
        }
    }
    std::sort(footprintCells_.begin(), footprintCells_.end());
    // A query never gathers more than every cell record plus the ones checked by themselves, nor
    // more than every collider; reserved here, where the lists grew anyway, it never grows in play.
    const std::size_t most =
        std::max(colliders_.capacity(), footprintCells_.capacity() + wideFootprints_.capacity() + kMaxRestless);
    if (candidates_.capacity() < most) candidates_.reserve(most);
}

void PhysicsWorld::SolidsNear(Vector2 min, Vector2 max, std::vector<const Collider*>& out) {
    out.clear();
    if (!(cellSize > 0.0f)) cellSize = 4.0f;
    // Only solids matter here; a trigger is looked at again once it turns solid. Frozen static
    // colliders are as they were when the grid was made (they promised), so only the watched
    // ones can have changed it.
    const std::vector<int>& watched = Watched();
    const std::uint64_t pass = Transform::NewPass();
    for (const int i : watched) {
        const Collider* c = colliders_[static_cast<size_t>(i)];
        if (!c->isTrigger) c->Refresh(pass);
    }
    bool rebuild = footprintsMembership_ != membership_ || footprintsCellSize_ != cellSize ||
                   footprints_.size() != colliders_.size();
    if (!rebuild) {
        // A solid that moved (or a collider that turned solid) since the grid was made is checked
        // by itself; a trigger's moves do not matter here.
        for (std::size_t w = 0; w < watched.size() && !rebuild; ++w) {
            const int i = watched[w];
            const Collider& c = *colliders_[static_cast<size_t>(i)];
            Footprint& f = footprints_[static_cast<size_t>(i)];
            if (f.restless) {
                FootprintOf(c.cache_.shape, f.min, f.max);
                continue;
            }
            const bool solid = !c.isTrigger;
            if (solid == f.solid && (!solid || c.cache_.serial == f.serial)) continue;
            if (!f.solid || restless_.size() >= kMaxRestless) {
                rebuild = true;
                break;
            }
            f.restless = true;
            restless_.push_back(i);
            FootprintOf(c.cache_.shape, f.min, f.max);
        }
    }
    if (rebuild) BuildFootprints();

    candidates_.clear();
    const bool finite = std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
    const std::int64_t x0 = finite ? CellOf(min.x) : 0, x1 = finite ? CellOf(max.x) : kMaxCellsPerSide;
    const std::int64_t z0 = finite ? CellOf(min.y) : 0, z1 = finite ? CellOf(max.y) : 0;
    if (!(x1 - x0 < kMaxCellsPerSide && z1 - z0 < kMaxCellsPerSide)) {
        // A rectangle this big takes the whole list.
        for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) candidates_.push_back(i);
    } else {
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t z = z0; z <= z1; ++z) {
                const std::pair<std::uint64_t, int> first{CellKey(x, z), -1};
                for (auto it = std::lower_bound(footprintCells_.begin(), footprintCells_.end(), first);
                     it != footprintCells_.end() && it->first == first.first; ++it) {
                    candidates_.push_back(it->second);
                }
            }
        }
        candidates_.insert(candidates_.end(), wideFootprints_.begin(), wideFootprints_.end());
        candidates_.insert(candidates_.end(), restless_.begin(), restless_.end());
        std::sort(candidates_.begin(), candidates_.end());
        candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    }
    // Room for every collider, grown only when the world's own list grew: walking into a thicket
    // allocates nothing.
    if (out.capacity() < colliders_.capacity()) out.reserve(colliders_.capacity());
    for (const int i : candidates_) {
        const Collider* c = colliders_[static_cast<size_t>(i)];
        const Footprint& f = footprints_[static_cast<size_t>(i)];
        // The footprint first: it sits in a packed list, while the flag means a trip to the collider.
        if (Touches(f.min, f.max, min, max) && !c->isTrigger) out.push_back(c);
    }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, bool includeTriggers) const {
    std::vector<Collider*> found;
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    const Bounds pb = probe.WorldBounds();
    for (Collider* c : colliders_) {
        if (!includeTriggers && c->isTrigger) continue;
        if (c->CurrentBounds().Intersects(pb) && Overlaps(probe, c->CurrentShape())) found.push_back(c);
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
