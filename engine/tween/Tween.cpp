/*
 * Turns calls on a handle into reads and writes of the pooled slot its id names. The id is looked
 * up anew on each call, so a handle outliving its tween finds null: setters and builders then only
 * return an equal handle, and queries answer false, zero or null. Plain settings go straight into
 * slot fields, while completing, killing, restarting and placing go to the manager that the same
 * lookup hands back. Sequences are built by working out a start time from the slot's current
 * length or last insert, so the order of the building calls decides the timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

namespace hunt {

using detail::TweenSlot;

// ---- settings -----------------------------------------------------------------------------------

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float overshoot, float period) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) {
        s->ease = ease;
        s->overshoot = overshoot;
        s->period = period;
        // Drops a curve set earlier, so the last SetEase call decides which of the two is used.
        s->hasCurve = false;
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetEase(const AnimationCurve& curve) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) {
        s->curve = curve;
        s->hasCurve = true;
        // Changed together with hasCurve so the two fields agree; overshoot and period keep their
        // old values.
        s->ease = Ease::Curve;
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) {
        HUNT_ASSERT(!s->IsNested(), "set the delay before adding the tween to a sequence (its place depends on it)");
        // A negative delay becomes 0. Place adds this value to the child's length when it
        // prepends, which is why it must be settled before nesting.
        s->delay = std::max(0.0f, seconds);
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) {
        HUNT_ASSERT(!s->IsNested(), "set loops before adding the tween to a sequence (its length depends on them)");
        // Leaves either -1 or a count of at least 1: -5 becomes -1, 0 becomes 1 and 3 stays 3. The
        // length and loop queries below rely on this, testing for a negative value before they
        // multiply.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetUpdate(bool realTime) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->realTime = realTime;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetTarget(const void* target) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->target = target;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetLink(Object& owner) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) {
        s->link.Reset(&owner);
        // Kept apart from the link itself, so that a tween never linked can be told from one whose
        // owner is gone; From() needs that difference.
        s->hasLink = true;
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetRelative(bool relative) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->relative = relative;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->autoKill = autoKill;
    return self();
}

template <class Self>
Self TweenHandle<Self>::OnStart(TweenCallback callback) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->onStart = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(TweenCallback callback) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandle<Self>::OnStepComplete(TweenCallback callback) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandle<Self>::OnComplete(TweenCallback callback) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandle<Self>::OnKill(TweenCallback callback) const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->onKill = std::move(callback);
    return self();
}

// ---- control ------------------------------------------------------------------------------------

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    TweenManager* manager = nullptr;
    TweenSlot* s = TweenManager::Lookup(id_, &manager);
    if (s == nullptr) return;
    // Completing has to come first, because a killed tween makes no more callbacks and OnComplete
    // would be lost. The kill that follows also ends a tween that SetAutoKill(false) would have
    // kept.
    if (complete) manager->CompleteSlot(*s);
    manager->KillSlot(*s);
}

template <class Self>
void TweenHandle<Self>::Complete() const {
    TweenManager* manager = nullptr;
    if (TweenSlot* s = TweenManager::Lookup(id_, &manager)) manager->CompleteSlot(*s);
}

template <class Self>
void TweenHandle<Self>::Pause() const {
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->playing = false;
}

template <class Self>
void TweenHandle<Self>::Play() const {
    // Does not revive a completed tween: completed stays set, so IsPlaying remains false until
    // Restart.
    if (TweenSlot* s = TweenManager::Lookup(id_)) s->playing = true;
}

template <class Self>
void TweenHandle<Self>::Restart() const {
    TweenManager* manager = nullptr;
    if (TweenSlot* s = TweenManager::Lookup(id_, &manager)) manager->RestartSlot(*s);
}

// ---- state --------------------------------------------------------------------------------------

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return TweenManager::Lookup(id_) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    return s != nullptr && s->playing && !s->completed;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    return s != nullptr && s->completed;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    if (s == nullptr) return 0.0f;
    // The slot's time includes the delay. With a delay of 2, time 1.5 gives 0 and time 3.25 gives
    // 1.25.
    const double played = std::max(0.0, s->time - s->delay);
    // A zero-length loop has no inside to measure, and leaving here also keeps the divisions below
    // from dividing by zero.
    if (includeLoops || s->duration <= 0.0) return static_cast<float>(includeLoops ? played : 0.0);
    // At the very end the remainder below would wrap to 0. With 3 loops of 2 seconds and 6 played,
    // this reports 2, the end of the last loop, instead.
    if (s->loops >= 0 && played >= s->duration * s->loops) return static_cast<float>(s->duration);
    // Takes off the whole loops: 5 seconds played in loops of 2 gives 1. Exactly 4 gives 0, the
    // beginning of the next loop.
    return static_cast<float>(played - std::floor(played / s->duration) * s->duration);
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    if (s == nullptr) return 0.0f;
    if (!includeLoops) return static_cast<float>(s->duration);
    // Must precede the product, since a loop count of -1 would give a negative length.
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(s->duration * s->loops);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    if (s == nullptr || !s->started) return 0;
    // A completed tween reports its set count without using its time, so zero-length loops are
    // counted too. An endless one has no count to give and reports 0.
    if (s->completed) return s->loops < 0 ? 0 : s->loops;
    if (s->duration <= 0.0) return 0;
    const double played = std::max(0.0, s->time - s->delay);
    // With a delay of 1 and loops of 2 seconds, time 6 means 5 played and 2 loops finished.
    return static_cast<int>(std::floor(played / s->duration));
}

template <class Self>
const void* TweenHandle<Self>::target() const {
    const TweenSlot* s = TweenManager::Lookup(id_);
    return s != nullptr ? s->target : nullptr;
}

// The member templates are defined in this source file, so other files can link only against the
// handle types instantiated here. A new handle type needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// ---- Tween --------------------------------------------------------------------------------------

Tween Tween::From(bool relative) const {
    TweenSlot* s = TweenManager::Lookup(id_);
    // MakeFrom writes the start value at once, and a driver may hold plain pointers into the
    // linked object, so nothing is called once that object is gone.
    if (s == nullptr || (s->hasLink && !s->link)) return *this;
    HUNT_ASSERT(!s->started, "From() must be set in the frame the tween is made, before it starts");
    const bool made = s->driver != nullptr && s->driver->MakeFrom(relative);
    HUNT_ASSERT(made, "From() needs a tween with a start and an end value; shakes, punches and delays have none");
    return *this;
}

// ---- Sequence -----------------------------------------------------------------------------------

Sequence Sequence::Place(Tween tween, Placement placement, float seconds) const {
    TweenManager* manager = nullptr;
    TweenSlot* seq = TweenManager::Lookup(id_, &manager);
    TweenManager* childManager = nullptr;
    TweenSlot* child = TweenManager::Lookup(tween.id(), &childManager);
    // If either handle is inactive the sequence stays as it was, and the chain goes on.
    if (seq == nullptr || child == nullptr) return *this;
    HUNT_ASSERT(manager == childManager, "a sequence can only hold tweens of its own scene");
    switch (placement) {
        case Placement::End:
            manager->AddToSequence(*seq, *child, seq->duration);
            break;
        case Placement::Join:
            // After appending A (2 seconds) and B (1 second), a joined tween starts at 2 together
            // with B. AppendInterval leaves lastInsert alone, so a Join after it still lines up
            // with the tween before the interval.
            manager->AddToSequence(*seq, *child, seq->lastInsert);
            break;
        case Placement::At:
            manager->AddToSequence(*seq, *child, seconds);
            break;
        case Placement::Start:
            HUNT_ASSERT(child->loops >= 0, "an endless tween cannot go in a sequence; give it a loop count");
            // Makes room for the child's whole run: delay 0.5 and 3 loops of 1 second move the
            // rest by 3.5. Shifting comes before adding, or the child itself would be pushed away
            // from 0.
            manager->ShiftSequence(*seq, child->delay + child->duration * child->loops);
            manager->AddToSequence(*seq, *child, 0.0);
            break;
    }
    return *this;
}

// Only Insert's seconds are used; the other placements work out their own time and ignore the 0.
Sequence Sequence::Append(Tween tween) const { return Place(tween, Placement::End, 0.0f); }
Sequence Sequence::Join(Tween tween) const { return Place(tween, Placement::Join, 0.0f); }
Sequence Sequence::Insert(float seconds, Tween tween) const { return Place(tween, Placement::At, seconds); }
Sequence Sequence::Prepend(Tween tween) const { return Place(tween, Placement::Start, 0.0f); }

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSlot* seq = TweenManager::Lookup(id_)) {
        HUNT_ASSERT(seq->isSequence && !seq->started,
                    "fill a sequence in the frame it is made, before it starts playing");
        // An interval is just added length: a sequence of 3 seconds grows to 3.5, and the next
        // Append starts there. A negative interval adds nothing.
        seq->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    TweenManager* manager = nullptr;
    if (TweenSlot* seq = TweenManager::Lookup(id_, &manager)) manager->ShiftSequence(*seq, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    TweenManager* manager = nullptr;
    // Uses the length at this moment, so a tween appended next starts at the same time as the
    // callback.
    if (TweenSlot* seq = TweenManager::Lookup(id_, &manager))
        manager->AddCallback(*seq, seq->duration, std::move(callback));
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback callback) const {
    TweenManager* manager = nullptr;
    // Placed at 0 without shifting anything, unlike Prepend, because a callback takes up no time.
    if (TweenSlot* seq = TweenManager::Lookup(id_, &manager)) manager->AddCallback(*seq, 0.0, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback callback) const {
    TweenManager* manager = nullptr;
    if (TweenSlot* seq = TweenManager::Lookup(id_, &manager)) manager->AddCallback(*seq, seconds, std::move(callback));
    return *this;
}

}  // namespace hunt
