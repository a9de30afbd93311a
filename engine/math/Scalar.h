// Scalar helpers the game logic leans on: clamping, blending, angle arithmetic in degrees, damping
// and rounding. Free functions, no state; safe to call from anywhere.
//
// Angles are degrees. Blends take `t` in 0..1 unless the name says Unclamped.
#pragma once

#include <cmath>
#include <limits>

namespace hunt {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// `value` limited to min..max. Tests min first, so a reversed range returns `min` for values below
/// it (never undefined behaviour, unlike std::clamp).
constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// Where `value` sits between a and b as 0..1 (clamped); 0 when a == b so callers never divide by zero.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

/// Steps `current` towards `target` by at most `maxDelta` without overshooting. A negative
/// `maxDelta` moves away from the target.
float MoveTowards(float current, float target, float maxDelta);

/// True when a and b differ by less than one part in a million of the larger magnitude, so it
/// suits values of any scale; two zeros compare equal.
bool Approximately(float a, float b);

/// `t` wrapped into 0..length (length > 0). Works for negative t: Repeat(-1, 360) = 359.
float Repeat(float t, float length);
/// `t` bounced back and forth between 0 and length.
float PingPong(float t, float length);

/// Shortest signed difference from `current` to `target` in degrees, in -180..180.
float DeltaAngle(float current, float target);
/// MoveTowards for angles: takes the short way round and lands exactly on `target`.
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Lerp for angles: the short way round; t clamped to 0..1. The result is not wrapped to 0..360.
float LerpAngle(float a, float b, float t);

/// Eases `current` towards `target` like a critically damped spring. `currentVelocity` is the
/// caller's state between frames (units per second; start it at 0). `smoothTime` is roughly the time
/// to reach the target (seconds, floored at 0.0001); `deltaTime` is the frame step (pass
/// Time::deltaTime); `maxSpeed` caps the speed. A non-positive deltaTime changes nothing.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Hermite ease between from and to (zero slope at both ends); t clamped to 0..1.
float SmoothStep(float from, float to, float t);

/// 1 for zero and positive values, -1 for negative ones (zero counts as positive, so a facing
/// computed from Sign never collapses to 0).
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

/// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), which keeps
/// sums of rounded values unbiased.
int RoundToInt(float f);
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

}  // namespace hunt
