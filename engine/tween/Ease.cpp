/*
 * Turns linear progress into eased progress, either by a formula for each ease or by sampling an
 * AnimationCurve. The formula overload settles both ends before its switch, so the formulas see
 * only t strictly between 0 and 1 and need not be exact at the ends. The power helper is written
 * in its In shape and the bounce and elastic helpers in their Out shape; the other variants come
 * from mirroring (1 - f(1 - t)) and from squeezing two halves together at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Scalar.h"

namespace hunt {

namespace {

float PowerIn(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowerOut(float t, int n) { return 1.0f - PowerIn(1.0f - t, n); }
// Each half runs at double speed and half height. With n = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 =
// 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float PowerInOut(float t, int n) {
    if (t < 0.5f) return PowerIn(2.0f * t, n) * 0.5f;
    return 1.0f - PowerIn(2.0f - 2.0f * t, n) * 0.5f;
}

float BounceOut(float t) {
    // Four parabolic arcs, each lower than the last, meeting the top at 1.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    // k equals d * d, so this arc reaches exactly 1 at t = 1 / d, where the next one takes over.
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Measures t from the middle of the arc. Its edges lie 0.5 / d away, where k * t * t is
        // 0.25, and 0.75 + 0.25 joins the neighbours at 1. The later arcs balance their constants
        // the same way.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Elastic decay around 1 with amplitude a (>= 1) and period p; the phase shift makes it start at 0.
float ElasticOut(float t, float a, float p) {
    // An amplitude below 1 would put asin out of its domain and give NaN, so callers raise it to 1
    // first.
    const float shift = p / (2.0f * kPi) * std::asin(1.0f / a);
    // At t = 1 a remainder of up to a / 1024 is left, which is why EaseValue returns 1 itself.
    return a * std::exp2(-10.0f * t) * std::sin((t - shift) * (2.0f * kPi) / p) + 1.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            // Close to t = 0 this is still about 0.001 (2 to the -10), so only the early return
            // gives a true 0.
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            const float v = u - 2.0f;
            return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
        }
        case Ease::InBack:
            // Negative while t < overshoot / (overshoot + 1), about 0.63 with the default, which
            // is the swing behind the start.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // The usual widening of the swing so each half overshoots as much as InBack/OutBack.
            const float s = overshoot * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case Ease::InElastic: {
            // Elastic reads the overshoot argument as its amplitude, so a call that leaves it out
            // gets 1.70158 rather than 1.
            const float a = overshoot < 1.0f ? 1.0f : overshoot;
            const float p = period > 0.0f ? period : 0.3f;
            return 1.0f - ElasticOut(1.0f - t, a, p);
        }
        case Ease::OutElastic: {
            const float a = overshoot < 1.0f ? 1.0f : overshoot;
            const float p = period > 0.0f ? period : 0.3f;
            return ElasticOut(t, a, p);
        }
        case Ease::InOutElastic: {
            const float a = overshoot < 1.0f ? 1.0f : overshoot;
            const float p = period > 0.0f ? period : 0.45f;
            if (t < 0.5f) return 0.5f * (1.0f - ElasticOut(1.0f - 2.0f * t, a, p));
            return 0.5f * (1.0f + ElasticOut(2.0f * t - 1.0f, a, p));
        }
        case Ease::InBounce:
            return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t)) : 0.5f * (1.0f + BounceOut(2.0f * t - 1.0f));
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

float EaseValue(const AnimationCurve& curve, float t) {
    t = Clamp01(t);
    // front() and back() below need at least one key.
    if (curve.keys.empty()) return t;
    const float first = curve.keys.front().time;
    const float last = curve.keys.back().time;
    // Keys running from time 2 to 6 put t = 0.25 at time 3. A single key makes the span zero, so
    // its own time is sampled throughout.
    return curve.Evaluate(first + (last - first) * t);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so names must stay in the order of Ease; a new ease needs its
    // name at the same place.
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce", "Curve",
    };
    const auto index = static_cast<std::size_t>(ease);
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "?";
}

}  // namespace hunt
