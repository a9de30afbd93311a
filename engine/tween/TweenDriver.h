// The value side of a tween: what it reads when it starts and what it writes as it runs. The
// timing side (delay, loops, ease, callbacks) belongs to TweenManager; a driver only ever hears
// "the value is now this far along".
//
// Lifecycle: built in place inside the tween's pooled slot by TweenManager::Create (no heap), and
// destroyed when the slot is recycled at the end of the tween step after the tween was killed.
// The manager never calls a driver once its tween is killed, nor once the object given to
// Tween::SetLink is destroyed, so a driver may keep plain pointers into that object.
//
// Other modules write their own drivers for cheap shortcuts (no std::function per tween); the
// generic getter/setter tweens in TweenValue.h are drivers too.
#pragma once

#include <cstddef>

namespace hunt {

class TweenDriver {
public:
    TweenDriver() = default;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;
    virtual ~TweenDriver() = default;

    /// The tween starts (after its delay): read the start value. `relative`: the given end value is
    /// an offset from the start. Called once, and not at all for the parts From() already fixed.
    virtual void Start(bool relative) = 0;

    /// Write the value `eased` of the way from start to end (0 = start, 1 = end; Back and Elastic
    /// go beyond). `increments` is the number of finished loops of an Incremental tween (0 otherwise):
    /// add the change that many times.
    virtual void Apply(float eased, int increments) = 0;

    /// From(): the end value given at creation becomes the start (offset from the current value
    /// when `relative`), the current value becomes the end, and the start is written at once.
    /// Returns false for drivers that have no such meaning (shakes, punches).
    virtual bool MakeFrom(bool relative) {
        (void)relative;
        return false;
    }
};

/// Room for a driver inside a tween slot. Drivers that do not fit are refused at compile time.
inline constexpr std::size_t kTweenDriverBytes = 224;
inline constexpr std::size_t kTweenDriverAlign = 16;

}  // namespace hunt
