// Handles to tweens and sequences: small values (12 bytes) that name one pooled tween by slot and
// generation, so a handle kept after its tween was killed (or after its scene was destroyed) reads
// as inactive and every call on it does nothing.
//
// Lifecycle of the tween behind a handle: created playing by TweenManager (or a shortcut such as
// DOMove); waits out its delay; starts (reads its start value, OnStart); runs its loops (OnUpdate
// each step, OnStepComplete per loop); completes (OnComplete), and is then killed (OnKill) unless
// SetAutoKill(false) keeps it. Kill() at any time ends it without OnComplete. A killed tween never
// calls back again. Settings are meant for the frame the tween is made in, before it starts.
//
// Setters return the handle so calls chain: DOMove(t, to, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenFunction.h"

namespace hunt {

class AnimationCurve;
class Object;
class TweenManager;

using TweenCallback = TweenFunction<void()>;

/// Identity of a pooled tween; generation 0 names nothing.
struct TweenId {
    std::uint32_t manager = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

/// What Tween and Sequence share. `Self` is the handle type the setters return.
template <class Self>
class TweenHandle {
public:
    // ---- settings ----
    /// Default OutQuad (sequences: Linear). `overshoot`/`period` shape Back and Elastic.
    Self SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f) const;
    /// The curve (copied) shapes progress; its keys span t = 0..1 of each loop.
    Self SetEase(const AnimationCurve& curve) const;
    /// Seconds before the tween starts (its start value is read after the delay). >= 0.
    Self SetDelay(float seconds) const;
    /// `count` loops in all (1 = play once, -1 = endless). Endless tweens cannot go in a sequence.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// true: runs on real time, ignoring Time::timeScale (menus while the game is paused).
    Self SetUpdate(bool realTime) const;
    /// The object Kill(target) and friends find this tween by. Shortcuts set it to the transform.
    Self SetTarget(const void* target) const;
    /// Ties the tween to an object's life: once `owner` is destroyed the tween is killed before it
    /// would touch anything (OnKill runs, nothing else). Shortcuts link to their transform.
    Self SetLink(Object& owner) const;
    /// The end value given at creation is an offset from the start value.
    Self SetRelative(bool relative = true) const;
    /// false keeps the tween (paused at its end) after it completes, for Restart(); kill it yourself.
    Self SetAutoKill(bool autoKill) const;

    // ---- callbacks (one of each; setting again replaces) ----
    Self OnStart(TweenCallback callback) const;         ///< once, when the delay is over
    Self OnUpdate(TweenCallback callback) const;        ///< after each step that moved it
    Self OnStepComplete(TweenCallback callback) const;  ///< each time a loop ends
    Self OnComplete(TweenCallback callback) const;      ///< when the last loop ends, before OnKill
    Self OnKill(TweenCallback callback) const;          ///< once, when it goes (completed or killed)

    // ---- control ----
    /// Ends the tween. `complete` first jumps to the end and runs OnComplete.
    void Kill(bool complete = false) const;
    /// Jumps to the end (an endless tween finishes the loop it is in), OnComplete, then killed
    /// (unless auto-kill is off).
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Back to the beginning, delay included, and playing (start values are kept).
    void Restart() const;

    // ---- state ----
    /// Alive: not killed (a completed tween with auto-kill off is still active).
    bool IsActive() const;
    /// Active, not paused, not completed.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played after the delay; `includeLoops` false gives the time inside the current loop.
    float Elapsed(bool includeLoops = true) const;
    /// Seconds of one loop, or of all loops (infinity for endless), delay not included.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* target() const;

    TweenId id() const { return id_; }
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return id_ == other.id_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}
    Self self() const { return Self(id_); }

    TweenId id_;

    friend class TweenManager;
};

/// A single tween. Default-constructed it names nothing.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}

    /// Plays from the end value given at creation to the current one (an offset from the current
    /// one when `relative`), writing the start at once so a delayed tween does not show its end
    /// first. Not for shakes and punches.
    Tween From(bool relative = false) const;
};

/// A timeline of tweens, intervals and callbacks, itself a tween (it can loop, ease, be killed,
/// and go in another sequence). Tweens added to it are driven by it, not on their own: set them
/// up before adding them, and control the sequence instead. Build it in the frame it is created.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}
    operator Tween() const { return Tween(id_); }

    /// At the current end of the sequence.
    Sequence Append(Tween tween) const;
    /// At the start of the tween appended, joined or inserted last.
    Sequence Join(Tween tween) const;
    /// At `seconds` from the sequence's start (may leave a gap, may overlap).
    Sequence Insert(float seconds, Tween tween) const;
    /// At the start, pushing everything already there later.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence PrependCallback(TweenCallback callback) const;
    Sequence InsertCallback(float seconds, TweenCallback callback) const;

private:
    enum class Placement { End, Join, At, Start };
    Sequence Place(Tween tween, Placement placement, float seconds) const;
};

}  // namespace hunt
