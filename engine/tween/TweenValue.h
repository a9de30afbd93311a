// Generic tweens of plain values through a getter and a setter: float, int (rounded), Vector2,
// Vector3, Vector4, Color and Quaternion (shortest-way spherical blend).
//
// TweenValueTraits says how each type blends, and how relative and incremental tweens add to it;
// ValueDriver is the TweenDriver that calls the getter once when the tween starts and the setter
// every step. Made by TweenManager::To / Tweens::To, never directly.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Rotation.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenFunction.h"

namespace hunt {

/// Linear kinds: anything with + - and * float. `a * (1 - e) + b * e` lands exactly on a at e = 0
/// and exactly on b at e = 1, unlike `a + (b - a) * e`.
template <class T>
struct TweenValueTraits {
    static constexpr bool kSupported = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                                       std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                                       std::is_same_v<T, Color>;
    static T Blend(const T& a, const T& b, float e) { return a * (1.0f - e) + b * e; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Add(const T& value, const T& change, int times) { return value + change * static_cast<float>(times); }
    static T Relative(const T& start, const T& by) { return start + by; }
};

/// Integers blend as floats and round half away from zero.
template <>
struct TweenValueTraits<int> {
    static constexpr bool kSupported = true;
    static int Blend(int a, int b, float e) {
        return static_cast<int>(std::lround(static_cast<float>(a) * (1.0f - e) + static_cast<float>(b) * e));
    }
    static int Change(int from, int to) { return to - from; }
    static int Add(int value, int change, int times) { return value + change * times; }
    static int Relative(int start, int by) { return start + by; }
};

/// Rotations take the shorter arc; a relative end is a turn applied in the start's own frame,
/// and an incremental loop turns once more by the whole turn from start to end.
template <>
struct TweenValueTraits<Quaternion> {
    static constexpr bool kSupported = true;
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float e) {
        if (e == 0.0f) return a;
        if (e == 1.0f) return b;
        return SlerpUnclamped(a, b, e);
    }
    static Quaternion Change(const Quaternion& from, const Quaternion& to) { return Normalized(to * Inverse(from)); }
    static Quaternion Add(const Quaternion& value, const Quaternion& change, int times) {
        if (times == 0) return value;
        // change^times as one turn about the change's axis.
        const Quaternion c = change.w < 0.0f ? -change : change;
        const float half = std::acos(c.w < 1.0f ? c.w : 1.0f);
        const float s = std::sin(half);
        if (s < 1e-6f) return value;
        const Vector3 axis(c.x / s, c.y / s, c.z / s);
        const float turned = half * static_cast<float>(times);
        const float ts = std::sin(turned);
        return Normalized(Quaternion(std::cos(turned), axis.x * ts, axis.y * ts, axis.z * ts) * value);
    }
    static Quaternion Relative(const Quaternion& start, const Quaternion& by) { return Normalized(start * by); }
};

template <class T>
inline constexpr bool kTweenable = TweenValueTraits<T>::kSupported;

/// The value type a getter returns, with references and const stripped.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

template <class T>
class ValueDriver final : public TweenDriver {
    static_assert(kTweenable<T>, "tweens animate float, int, Vector2, Vector3, Vector4, Color or Quaternion");
    using Traits = TweenValueTraits<T>;

public:
    /// A tween from the getter's value (read when the tween starts) to `end`.
    ValueDriver(TweenFunction<T()> getter, TweenFunction<void(const T&)> setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end), change_(end) {}
    /// A tween between two given values; no getter is needed.
    ValueDriver(const T& start, const T& end, TweenFunction<void(const T&)> setter)
        : setter_(std::move(setter)), start_(start), end_(end), change_(end), hasStart_(true) {}

    void Start(bool relative) override {
        if (!hasStart_) start_ = getter_ ? getter_() : end_;
        if (relative && !fromApplied_) end_ = Traits::Relative(start_, end_);
        change_ = Traits::Change(start_, end_);
    }

    void Apply(float eased, int increments) override {
        T value = Traits::Blend(start_, end_, eased);
        if (increments != 0) value = Traits::Add(value, change_, increments);
        if (setter_) setter_(value);
    }

    bool MakeFrom(bool relative) override {
        if (!getter_) return false;
        const T current = getter_();
        start_ = relative ? Traits::Relative(current, end_) : end_;
        end_ = current;
        hasStart_ = true;
        fromApplied_ = true;
        if (setter_) setter_(start_);
        return true;
    }

private:
    TweenFunction<T()> getter_;
    TweenFunction<void(const T&)> setter_;
    T start_;
    T end_;
    T change_;
    bool hasStart_ = false;
    bool fromApplied_ = false;
};

}  // namespace hunt
