#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSlot.h"

namespace hunt {

namespace {
// A game error thrown from a tween callback is logged and the tween engine carries on.
void FireCallback(const TweenCallback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("a tween callback stopped on an error: ") + error.what());
    }
}
}  // namespace

namespace detail {
/// Where a timeline position falls: which loop, how far into it, and whether it is the very end.
struct LoopPoint {
    int loop = 0;
    double position = 0.0;
    bool end = false;
};
}  // namespace detail

using detail::kNoSlot;
using detail::LoopPoint;
using detail::SlotState;
using detail::TweenSlot;

namespace {

// Frame times are summed from floats; a one-second tween must end on frame 60 at 60 fps even when
// the sum comes out a hair short (the routine scheduler uses the same slack).
constexpr double kSlack = 5e-7;
// A very short looping sequence under a long frame renders at most this many loops per step.
constexpr int kMaxLoopsPerMove = 64;

std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}
std::uint32_t g_nextManagerId = 1;

double FullDuration(const TweenSlot& s) {
    return s.loops < 0 ? std::numeric_limits<double>::infinity() : s.delay + s.duration * s.loops;
}

LoopPoint Locate(const TweenSlot& s, double time) {
    const double local = std::max(0.0, time - s.delay);
    if (s.duration <= 0.0) return {s.loops < 0 ? 0 : s.loops - 1, 0.0, true};
    if (s.loops >= 0 && local + kSlack >= s.duration * s.loops) return {s.loops - 1, s.duration, true};
    const double whole = std::floor(local / s.duration);
    const int loop = whole >= static_cast<double>(INT_MAX - 1) ? INT_MAX - 1 : static_cast<int>(whole);
    const double position = std::clamp(local - whole * s.duration, 0.0, s.duration);
    return {loop, position, false};
}

int FinishedLoops(const LoopPoint& p) { return p.end ? p.loop + 1 : p.loop; }

float Eased(const TweenSlot& s, float ratio) {
    return s.hasCurve ? EaseValue(s.curve, ratio) : EaseValue(s.ease, ratio, s.overshoot, s.period);
}

// Few items, and sorting must not allocate (std::stable_sort takes a heap buffer): insertion sort,
// which keeps items that share a start in the order they were added.
void SortByStart(std::vector<detail::SequenceItem>& items) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j) std::swap(items[j], items[j - 1]);
    }
}

}  // namespace

// ---- pool -------------------------------------------------------------------------------------

TweenManager::TweenManager(Scene& scene) : SceneSystem(scene), id_(g_nextManagerId++) {
    Managers().push_back(this);
    Reserve(kDefaultCapacity);
}

TweenManager::~TweenManager() {
    std::erase(Managers(), this);
    // The world is gone: drop what is left without callbacks.
    for (std::uint32_t i = 0; i < slotCount_; ++i) {
        TweenSlot& s = SlotAt(i);
        if (s.driver != nullptr) s.driver->~TweenDriver();
        s.driver = nullptr;
    }
}

TweenManager* TweenManager::FromId(std::uint32_t managerId) {
    for (TweenManager* m : Managers()) {
        if (m->id_ == managerId) return m;
    }
    return nullptr;
}

TweenSlot* TweenManager::Lookup(TweenId id, TweenManager** manager) {
    if (id.generation == 0) return nullptr;
    TweenManager* m = FromId(id.manager);
    if (m == nullptr) return nullptr;
    TweenSlot* s = m->Resolve(id.index, id.generation);
    if (s != nullptr && manager != nullptr) *manager = m;
    return s;
}

TweenSlot& TweenManager::SlotAt(std::uint32_t index) const { return blocks_[index / kBlockSize][index % kBlockSize]; }

TweenId TweenManager::IdOf(const TweenSlot& slot) const { return {id_, slot.index, slot.generation}; }

TweenSlot* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slotCount_) return nullptr;
    TweenSlot& s = SlotAt(index);
    return (s.state == SlotState::Alive && s.generation == generation) ? &s : nullptr;
}

void TweenManager::Reserve(std::size_t capacity) {
    while (slotCount_ < capacity) Grow(kBlockSize);
}

void TweenManager::Grow(std::size_t slots) {
    // Blocks never move, so a slot stays put while callbacks make more tweens and the pool grows.
    const std::size_t blocks = (slots + kBlockSize - 1) / kBlockSize;
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto base = static_cast<std::uint32_t>(slotCount_);
        blocks_.push_back(std::make_unique<TweenSlot[]>(kBlockSize));
        for (std::uint32_t i = 0; i < kBlockSize; ++i) blocks_.back()[i].index = base + i;
        slotCount_ += kBlockSize;
        // New slots go under the ones already free, lowest index on top, so live tweens stay packed
        // low and target scans stop early.
        std::vector<std::uint32_t> fresh;
        fresh.reserve(slotCount_);
        for (std::uint32_t i = kBlockSize; i-- > 0;) fresh.push_back(base + i);
        fresh.insert(fresh.end(), free_.begin(), free_.end());
        free_.swap(fresh);
    }
    active_.reserve(slotCount_);
    dead_.reserve(slotCount_);
}

TweenSlot& TweenManager::Allocate(bool isSequence) {
    if (free_.empty()) Grow(kBlockSize);
    const std::uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = SlotAt(index);
    s.state = SlotState::Alive;
    s.serial = ++serial_;
    s.isSequence = isSequence;
    s.autoKill = true;
    s.realTime = false;
    s.relative = false;
    s.hasLink = false;
    s.hasCurve = false;
    s.ease = isSequence ? Ease::Linear : Ease::OutQuad;
    s.loopType = LoopType::Restart;
    s.loops = 1;
    s.overshoot = kDefaultOvershoot;
    s.period = 0.0f;
    s.delay = 0.0;
    s.duration = 0.0;
    s.target = nullptr;
    s.playing = true;
    s.started = false;
    s.completed = false;
    s.time = 0.0;
    s.parent = kNoSlot;
    s.parentGeneration = 0;
    s.driver = nullptr;
    s.lastInsert = 0.0;
    s.local = 0.0;
    highWater_ = std::max(highWater_, index + 1);
    peakAlive_ = std::max(peakAlive_, ++alive_);
    active_.push_back(index);
    return s;
}

void* TweenManager::BeginTween(float duration, std::uint32_t& index) {
    TweenSlot& s = Allocate(false);
    s.duration = std::max(0.0f, duration);
    index = s.index;
    return s.storage;
}

Tween TweenManager::FinishTween(std::uint32_t index, TweenDriver* driver) {
    TweenSlot& s = SlotAt(index);
    s.driver = driver;
    return Tween(IdOf(s));
}

void TweenManager::Recycle(TweenSlot& s) {
    if (s.driver != nullptr) s.driver->~TweenDriver();
    s.driver = nullptr;
    s.onStart = nullptr;
    s.onUpdate = nullptr;
    s.onStepComplete = nullptr;
    s.onComplete = nullptr;
    s.onKill = nullptr;
    s.link.Reset();
    s.target = nullptr;
    s.items.clear();  // keeps its capacity for the next sequence in this slot
    s.curve.keys.clear();
    s.state = SlotState::Free;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(s.index);
}

Tween TweenManager::DelayedCall(float seconds, TweenCallback callback) {
    TweenSlot& s = Allocate(false);
    s.duration = std::max(0.0f, seconds);
    s.ease = Ease::Linear;
    s.onComplete = std::move(callback);
    return Tween(IdOf(s));
}

Sequence TweenManager::CreateSequence() { return Sequence(IdOf(Allocate(true))); }

// ---- the step ---------------------------------------------------------------------------------

void TweenManager::Step(FrameStep step) {
    if (step != FrameStep::Tweens) return;
    HUNT_ASSERT(!stepping_, "the tween step ran inside itself; only the frame loop steps scene systems");
    stepping_ = true;
    const double scaled = Time::deltaTime;
    const double real = Time::unscaledDeltaTime;
    // Tweens made by callbacks land past `count` and first move next step.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot& s = SlotAt(active_[i]);
        if (s.state != SlotState::Alive || s.IsNested()) continue;
        if (!s.playing || s.completed) {
            // Held tweens still end with their linked object instead of waiting to be played.
            if (s.hasLink && !s.link) KillSlot(s);
            continue;
        }
        MoveTo(s, s.time + (s.realTime ? real : scaled));
    }
    stepping_ = false;
    if (activeDirty_) {
        std::erase_if(active_, [this](std::uint32_t index) {
            const TweenSlot& s = SlotAt(index);
            return s.state != SlotState::Alive || s.IsNested();
        });
        activeDirty_ = false;
    }
    // Only now: a killed tween's callbacks may still be running earlier in this same step.
    for (std::uint32_t index : dead_) Recycle(SlotAt(index));
    dead_.clear();
}

// ---- timeline ---------------------------------------------------------------------------------

bool TweenManager::Still(TweenSlot& s, std::uint32_t move) {
    if (s.state != SlotState::Alive || s.moves != move) return false;
    if (s.hasLink && !s.link) {
        KillSlot(s);
        return false;
    }
    return true;
}

bool TweenManager::MoveTo(TweenSlot& s, double time) {
    if (s.state != SlotState::Alive) return false;
    // The linked object is gone: never touch it, just end.
    if (s.hasLink && !s.link) {
        KillSlot(s);
        return false;
    }
    const double full = FullDuration(s);
    time = std::max(time, 0.0);
    if (time + kSlack >= full) time = full;
    const double prev = s.time;
    if (time == prev && s.started) return true;
    const std::uint32_t move = ++s.moves;
    s.time = time;
    if (time < full) s.completed = false;

    if (time < s.delay) {
        // Moved back into the delay by a sequence or Restart: show the start again if it was left.
        if (s.started && prev >= s.delay) {
            if (s.isSequence) return RenderRange(s, 0.0, false, false, move);
            ApplyValue(s, LoopPoint{});
        }
        return true;
    }

    bool startedNow = false;
    if (!s.started) {
        if (!Startup(s)) return false;
        startedNow = true;
        if (s.onStart) {
            FireCallback(s.onStart);
            if (!Still(s, move)) return false;
        }
    }

    const LoopPoint to = Locate(s, time);
    // Where it came from matters only to sequences and loop counting; plain steps skip the division.
    const bool countsLoops = s.onStepComplete && time > prev;
    const LoopPoint from =
        (startedNow || !(s.isSequence || countsLoops)) ? LoopPoint{} : Locate(s, std::max(prev, s.delay));
    if (s.isSequence) {
        if (!RenderPath(s, from, to, startedNow, move)) return false;
    } else {
        ApplyValue(s, to);
    }
    if (!Still(s, move)) return false;

    if (s.onUpdate) {
        FireCallback(s.onUpdate);
        if (!Still(s, move)) return false;
    }
    if (countsLoops) {
        const int crossed = FinishedLoops(to) - (startedNow ? 0 : FinishedLoops(from));
        for (int i = 0; i < crossed && s.onStepComplete; ++i) {  // OnUpdate may have cleared it
            FireCallback(s.onStepComplete);
            if (!Still(s, move)) return false;
        }
    }
    if (to.end && !s.completed) {
        s.completed = true;
        if (s.onComplete) {
            FireCallback(s.onComplete);
            if (!Still(s, move)) return false;
        }
        if (!s.IsNested() && s.autoKill) {
            KillSlot(s);
            return false;
        }
    }
    return true;
}

bool TweenManager::Startup(TweenSlot& s) {
    s.started = true;
    if (s.isSequence) {
        SortByStart(s.items);
    } else if (s.driver != nullptr) {
        s.driver->Start(s.relative);
    }
    return s.state == SlotState::Alive;
}

void TweenManager::ApplyValue(TweenSlot& s, const LoopPoint& point) {
    if (s.driver == nullptr) return;
    float ratio = s.duration > 0.0 ? static_cast<float>(point.position / s.duration) : 1.0f;
    if (point.end) ratio = 1.0f;
    if (s.loopType == LoopType::Yoyo && (point.loop & 1) != 0) ratio = 1.0f - ratio;
    const int increments = s.loopType == LoopType::Incremental ? point.loop : 0;
    s.driver->Apply(Eased(s, ratio), increments);
}

double TweenManager::LocalTime(const TweenSlot& seq, int loop, double position) const {
    if (seq.duration <= 0.0) return 0.0;
    double ratio = std::clamp(position / seq.duration, 0.0, 1.0);
    if (seq.loopType == LoopType::Yoyo && (loop & 1) != 0) ratio = 1.0 - ratio;
    if (!seq.hasCurve && seq.ease == Ease::Linear) return ratio * seq.duration;
    return std::clamp(static_cast<double>(Eased(seq, static_cast<float>(ratio))), 0.0, 1.0) * seq.duration;
}

bool TweenManager::RenderPath(TweenSlot& seq, const LoopPoint& from, const LoopPoint& to, bool startedNow,
                              std::uint32_t move) {
    // Restart and Incremental loops jump back to the start of the timeline at each new loop
    // (without the callbacks on the way); Yoyo loops turn round and play the timeline backwards.
    const bool jumps = seq.loopType != LoopType::Yoyo;
    const bool forward = to.loop > from.loop || (to.loop == from.loop && to.position >= from.position);
    if (forward) {
        const int first = std::max(from.loop, to.loop - kMaxLoopsPerMove);
        for (int loop = first; loop <= to.loop; ++loop) {
            const bool newLoop = loop != from.loop;
            if (newLoop && jumps && !RenderRange(seq, 0.0, false, false, move)) return false;
            const double position = loop == to.loop ? to.position : seq.duration;
            const bool includeFrom = newLoop ? jumps : startedNow;
            if (!RenderRange(seq, LocalTime(seq, loop, position), includeFrom, true, move)) return false;
        }
    } else {
        for (int loop = from.loop; loop >= to.loop; --loop) {
            const bool newLoop = loop != from.loop;
            if (newLoop && jumps && !RenderRange(seq, seq.duration, false, false, move)) return false;
            const double position = loop == to.loop ? to.position : 0.0;
            if (!RenderRange(seq, LocalTime(seq, loop, position), false, true, move)) return false;
        }
    }
    return true;
}

bool TweenManager::RenderRange(TweenSlot& seq, double to, bool includeFrom, bool callbacks, std::uint32_t move) {
    const double from = seq.local;
    seq.local = to;
    auto& items = seq.items;  // fixed once the sequence started, so indices stay valid
    if (to >= from) {
        // Forward: earlier items first, so a later tween on the same value starts from where an
        // earlier one ended.
        for (std::size_t i = 0; i < items.size(); ++i) {
            detail::SequenceItem& item = items[i];
            if (item.IsCallback()) {
                const bool crossed = (item.start > from || (includeFrom && item.start == from)) && item.start <= to;
                if (callbacks && crossed && item.callback) {
                    item.callback();
                    if (!Still(seq, move)) return false;
                }
                continue;
            }
            TweenSlot* child = Resolve(item.index, item.generation);
            if (child == nullptr) continue;  // killed on its own; the sequence goes on without it
            const double t = to - item.start;
            if (t < 0.0 && !child->started) continue;
            MoveTo(*child, t);
            if (!Still(seq, move)) return false;
        }
    } else {
        // Backward: the mirror image, later items first, so the earliest one has the last word.
        for (std::size_t i = items.size(); i-- > 0;) {
            detail::SequenceItem& item = items[i];
            if (item.IsCallback()) {
                const bool crossed = item.start < from && item.start >= to;
                if (callbacks && crossed && item.callback) {
                    item.callback();
                    if (!Still(seq, move)) return false;
                }
                continue;
            }
            TweenSlot* child = Resolve(item.index, item.generation);
            if (child == nullptr || !child->started) continue;
            MoveTo(*child, to - item.start);
            if (!Still(seq, move)) return false;
        }
    }
    return true;
}

// ---- control ----------------------------------------------------------------------------------

void TweenManager::KillSlot(TweenSlot& s) {
    if (s.state != SlotState::Alive) return;
    s.state = SlotState::Dead;
    --alive_;
    dead_.push_back(s.index);
    activeDirty_ = true;
    if (s.isSequence) {
        for (const detail::SequenceItem& item : s.items) {
            if (item.IsCallback()) continue;
            if (TweenSlot* child = Resolve(item.index, item.generation)) KillSlot(*child);
        }
    }
    // The slot (and this closure) lives until the end of the step, so the callback may do anything.
    if (s.onKill) FireCallback(s.onKill);
}

void TweenManager::CompleteSlot(TweenSlot& s) {
    if (s.state != SlotState::Alive || s.IsNested()) return;
    if (s.loops < 0) {
        // Endless: finish the loop it is in.
        const LoopPoint at = s.started ? Locate(s, std::max(s.time, s.delay)) : LoopPoint{};
        s.loops = at.loop + 1;
    }
    MoveTo(s, FullDuration(s));
}

void TweenManager::RestartSlot(TweenSlot& s) {
    if (s.state != SlotState::Alive || s.IsNested()) return;
    if (s.started) {
        if (!MoveTo(s, 0.0)) return;
    }
    s.time = 0.0;
    s.completed = false;
    s.playing = true;
}

bool TweenManager::IsAncestor(const TweenSlot& candidate, const TweenSlot& of) const {
    for (const TweenSlot* s = &of; s != nullptr;
         s = s->IsNested() ? Resolve(s->parent, s->parentGeneration) : nullptr) {
        if (s == &candidate) return true;
    }
    return false;
}

void TweenManager::AddToSequence(TweenSlot& seq, TweenSlot& child, double start) {
    HUNT_ASSERT(seq.isSequence, "Append/Join/Insert need a Sequence handle");
    HUNT_ASSERT(!seq.started, "fill a sequence in the frame it is made, before it starts playing");
    HUNT_ASSERT(!child.IsNested(), "a tween can only be in one sequence; make another tween");
    HUNT_ASSERT(!IsAncestor(child, seq), "a sequence cannot contain itself");
    HUNT_ASSERT(!child.started && child.time == 0.0,
                "only a fresh tween can go in a sequence; add it in the frame it is made");
    HUNT_ASSERT(child.loops >= 0, "an endless tween cannot go in a sequence; give it a loop count");
    detail::SequenceItem item;
    item.start = std::max(0.0, start);
    item.length = FullDuration(child);
    item.index = child.index;
    item.generation = child.generation;
    seq.lastInsert = item.start;
    seq.duration = std::max(seq.duration, item.start + item.length);
    seq.items.push_back(std::move(item));
    child.parent = seq.index;
    child.parentGeneration = seq.generation;
    activeDirty_ = true;
}

void TweenManager::AddCallback(TweenSlot& seq, double start, TweenCallback callback) {
    HUNT_ASSERT(seq.isSequence, "sequence callbacks need a Sequence handle");
    HUNT_ASSERT(!seq.started, "fill a sequence in the frame it is made, before it starts playing");
    detail::SequenceItem item;
    item.start = std::max(0.0, start);
    item.callback = std::move(callback);
    seq.duration = std::max(seq.duration, item.start);
    seq.items.push_back(std::move(item));
}

void TweenManager::ShiftSequence(TweenSlot& seq, double seconds) {
    HUNT_ASSERT(!seq.started, "fill a sequence in the frame it is made, before it starts playing");
    seconds = std::max(0.0, seconds);
    for (detail::SequenceItem& item : seq.items) item.start += seconds;
    seq.duration += seconds;
    seq.lastInsert += seconds;
}

// ---- by target --------------------------------------------------------------------------------

template <class Visit>
int TweenManager::ForEachOnTarget(const void* target, Visit&& visit) {
    if (target == nullptr) return 0;
    // Tweens made by the callbacks this runs are newer than `before` and are left alone.
    const std::uint64_t before = serial_;
    int count = 0;
    for (std::uint32_t i = 0; i < highWater_; ++i) {
        TweenSlot& s = SlotAt(i);
        if (s.state == SlotState::Alive && s.target == target && s.serial <= before) {
            visit(s);
            ++count;
        }
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    return ForEachOnTarget(target, [this, complete](TweenSlot& s) {
        if (complete) CompleteSlot(s);
        KillSlot(s);
    });
}

int TweenManager::KillTarget(Scene& scene, const void* target, bool complete) {
    TweenManager* manager = scene.FindSystem<TweenManager>();
    return manager != nullptr ? manager->Kill(target, complete) : 0;
}

int TweenManager::Pause(const void* target) {
    return ForEachOnTarget(target, [](TweenSlot& s) { s.playing = false; });
}

int TweenManager::Play(const void* target) {
    return ForEachOnTarget(target, [](TweenSlot& s) { s.playing = true; });
}

bool TweenManager::IsTweening(const void* target, bool alsoPaused) const {
    if (target == nullptr) return false;
    for (std::uint32_t i = 0; i < highWater_; ++i) {
        const TweenSlot& s = SlotAt(i);
        if (s.state == SlotState::Alive && s.target == target && (alsoPaused || (s.playing && !s.completed))) {
            return true;
        }
    }
    return false;
}

int TweenManager::KillAll(bool complete) {
    const std::uint64_t before = serial_;
    int count = 0;
    for (std::uint32_t i = 0; i < highWater_; ++i) {
        TweenSlot& s = SlotAt(i);
        if (s.state != SlotState::Alive || s.IsNested() || s.serial > before) continue;
        if (complete) CompleteSlot(s);
        KillSlot(s);
        ++count;
    }
    return count;
}

}  // namespace hunt
