// Easing: how a tween's progress in time (0..1) becomes progress of its value (0..1, overshooting
// for Back and Elastic). Also the loop kinds a tween can repeat with.
//
// Pure functions, no state. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1, so a tween
// always lands on its end value (and a yoyo on its start value) without rounding drift.
#pragma once

#include <cstdint>

namespace hunt {

class AnimationCurve;

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Shaped by an AnimationCurve (Tween::SetEase(curve)); EaseValue(Ease::Curve, t) alone is linear.
    Curve,
};

/// How a tween with more than one loop repeats.
enum class LoopType : std::uint8_t {
    Restart,      ///< every loop runs start -> end again
    Yoyo,         ///< odd loops run back end -> start (an even loop count ends where it started)
    Incremental,  ///< every loop continues from where the last ended, adding the change again
};

/// Back: how far past the ends it swings (1.70158 is about 10 %). Elastic: the amplitude (>= 1).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for `t` (clamped to 0..1). `period` is Elastic's oscillation period as a part of
/// the duration; 0 picks the usual one (0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

/// A curve as an ease: t = 0..1 spans the curve from its first key's time to its last. No keys: linear.
/// The ends are whatever the curve says (a curve that does not end at 1 ends the tween elsewhere).
float EaseValue(const AnimationCurve& curve, float t);

/// Name for tools ("OutQuad").
const char* EaseName(Ease ease);

}  // namespace hunt
