// The scene's tween engine: owns every tween and sequence of one scene, advances them in the
// tween step of the frame (FrameStep::Tweens, after routines, before LateUpdate) and runs their
// callbacks there.
//
// Lifecycle: created on first use by scene.GetSystem<TweenManager>() (the shortcuts and Tweens::
// helpers do this), destroyed with the scene after every object is gone; tweens still alive then
// are dropped without callbacks, and handles to them read as inactive.
//
// Memory: room for kDefaultCapacity tweens is reserved up front in pooled slots; the pool only grows
// when more tweens are alive at once. Making a tween allocates nothing: getters, setters and
// callbacks are TweenFunctions, which keep the usual lambda captures inside themselves (only one
// larger than kTweenFunctionBytes goes on the heap, once, when it is made). Stepping allocates
// nothing.
//
// Order inside a step: tweens advance in creation order. A tween made during the step (in a
// callback) starts moving in the next step. Killed tweens are recycled at the end of the step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

namespace hunt {

namespace detail {
struct TweenSlot;
struct LoopPoint;
}  // namespace detail

/// Numbers for the debug overlay.
struct TweenStats {
    std::size_t active = 0;      ///< alive tweens and sequences (nested ones included)
    std::size_t peakActive = 0;  ///< most alive at once since the manager was made
    std::size_t capacity = 0;    ///< pooled slots; grows only past it
};

class TweenManager final : public SceneSystem {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "Tweens"; }

    // ---- making tweens ----
    /// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds. The value type
    /// is the getter's return type: float, int, Vector2, Vector3, Vector4, Color or Quaternion.
    /// The start value is read when the tween starts (after its delay).
    template <class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end, float duration) {
        using T = TweenValueOf<Getter>;
        static_assert(kTweenable<T>, "tweens animate float, int, Vector2, Vector3, Vector4, Color or Quaternion");
        return Create<ValueDriver<T>>(duration, TweenFunction<T()>(std::forward<Getter>(getter)),
                                      TweenFunction<void(const T&)>(std::forward<Setter>(setter)), end);
    }
    /// A plain value running from `from` to `to`, handed to `onValue` every step.
    template <class T>
    Tween Value(const T& from, const T& to, float duration,
                std::type_identity_t<TweenFunction<void(const T&)>> onValue) {
        static_assert(kTweenable<T>, "tweens animate float, int, Vector2, Vector3, Vector4, Color or Quaternion");
        return Create<ValueDriver<T>>(duration, from, to, std::move(onValue));
    }
    /// Calls `callback` after `seconds` (a tween with nothing to animate; Kill it to cancel).
    Tween DelayedCall(float seconds, TweenCallback callback);
    /// An empty sequence, playing; fill it in the same frame.
    Sequence CreateSequence();

    /// Hops along parabolas in Y (each rising `jumpPower` above the straight line) while moving to
    /// `end`, landing exactly on it. Linear by default: the hop shape is already built in.
    Tween Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
               float jumpPower, int numJumps, float duration);
    /// Shakes the value around where it was when the shake started and ends exactly there.
    /// `strength` per axis (0 keeps an axis still, so a 2D value shakes with z = 0); `vibrato` is
    /// shakes per second; `randomness` (0..180 degrees) how far each swing may turn from straight
    /// back; `fadeOut` shrinks the swings towards the end. Linear by default.
    Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
                const Vector3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// Kicks the value by `punch` and springs back through `vibrato` swings, ending where it began.
    /// `elasticity` 0..1: how far the swings go past the start on the other side.
    Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
                float duration, int vibrato = 10, float elasticity = 1.0f);

    /// A tween driven by your own TweenDriver `D`, built in the pool from `args` (no heap).
    template <class D, class... Args>
    Tween Create(float duration, Args&&... args) {
        static_assert(std::is_base_of_v<TweenDriver, D>, "Create needs a TweenDriver type");
        static_assert(sizeof(D) <= kTweenDriverBytes, "driver too large for a tween slot; keep bulky data outside it");
        static_assert(alignof(D) <= kTweenDriverAlign, "driver alignment too strict for a tween slot");
        std::uint32_t index = 0;
        void* storage = BeginTween(duration, index);
        return FinishTween(index, ::new (storage) D(std::forward<Args>(args)...));
    }

    // ---- by target ----
    /// Kills every tween whose target is `target`: without completing (OnKill runs, OnComplete does
    /// not), or with `complete` jumping each to its end first. Tweens made by those callbacks are
    /// left alone. Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    /// The same on `scene`'s tweens (0 when the scene has no tween engine yet).
    static int KillTarget(Scene& scene, const void* target, bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    /// Some alive tween has this target (`alsoPaused` false: only playing ones count).
    bool IsTweening(const void* target, bool alsoPaused = true) const;
    int KillAll(bool complete = false);

    // ---- capacity and stats ----
    /// Makes sure `capacity` tweens fit without growing the pool.
    void Reserve(std::size_t capacity);
    std::size_t ActiveCount() const { return alive_; }
    std::size_t Capacity() const { return slotCount_; }
    TweenStats Stats() const { return {alive_, peakAlive_, slotCount_}; }

private:
    template <class>
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    using Slot = detail::TweenSlot;

    static TweenManager* FromId(std::uint32_t managerId);
    /// The alive slot a handle names, with its manager; null for anything gone.
    static Slot* Lookup(TweenId id, TweenManager** manager = nullptr);

    Slot& SlotAt(std::uint32_t index) const;
    TweenId IdOf(const Slot& slot) const;
    Slot* Resolve(std::uint32_t index, std::uint32_t generation) const;
    void Grow(std::size_t slots);
    Slot& Allocate(bool isSequence);
    void* BeginTween(float duration, std::uint32_t& index);
    Tween FinishTween(std::uint32_t index, TweenDriver* driver);
    void Recycle(Slot& slot);

    // Timeline.
    bool MoveTo(Slot& slot, double time);
    bool Startup(Slot& slot);
    bool Still(Slot& slot, std::uint32_t move);
    void ApplyValue(Slot& slot, const detail::LoopPoint& point);
    bool RenderPath(Slot& sequence, const detail::LoopPoint& from, const detail::LoopPoint& to, bool startedNow,
                    std::uint32_t move);
    /// Renders the sequence from its last rendered time to `to` (sequence seconds).
    bool RenderRange(Slot& sequence, double to, bool includeFrom, bool callbacks, std::uint32_t move);
    double LocalTime(const Slot& sequence, int loop, double position) const;

    // Control.
    void KillSlot(Slot& slot);
    void CompleteSlot(Slot& slot);
    void RestartSlot(Slot& slot);
    void AddToSequence(Slot& sequence, Slot& child, double start);
    void AddCallback(Slot& sequence, double start, TweenCallback callback);
    void ShiftSequence(Slot& sequence, double seconds);
    bool IsAncestor(const Slot& candidate, const Slot& of) const;
    template <class Visit>
    int ForEachOnTarget(const void* target, Visit&& visit);

    static constexpr std::uint32_t kBlockSize = 1024;

    std::uint32_t id_;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::size_t slotCount_ = 0;
    std::vector<std::uint32_t> free_;    // slot indices, used from the back
    std::vector<std::uint32_t> active_;  // top-level tweens in creation order (compacted after steps)
    std::vector<std::uint32_t> dead_;    // killed, waiting for the end of the step
    std::uint32_t highWater_ = 0;        // one past the highest slot ever handed out
    std::uint64_t serial_ = 0;
    std::size_t alive_ = 0;
    std::size_t peakAlive_ = 0;
    bool activeDirty_ = false;
    bool stepping_ = false;
};

}  // namespace hunt
