// Vector helpers in the game's axes (+X right, +Y up, +Z forward, left-handed) and the one zero
// rule every layer uses. Free functions over the GLM types from Types.h; no state.
//
// Handedness: Cross uses the usual component formula, which in these left-handed axes follows the
// left-hand rule: Cross(up, forward) = right, Cross(forward, right) = up, Cross(right, up) = forward.
// Angles are degrees; lengths are metres (or whatever unit the vectors carry).
#pragma once

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"

namespace hunt {

/// A vector counts as zero when its squared length is below this. Used everywhere a direction is
/// derived from a vector that may have collapsed (a target standing on its follower, a released stick).
inline constexpr float kZeroSqrEpsilon = 1e-10f;

inline float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float SqrMagnitude(const Vector3& v) { return Dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return Dot(v, v); }
inline float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
inline float Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }
inline float Distance(const Vector3& a, const Vector3& b) { return Magnitude(b - a); }
inline float Distance(const Vector2& a, const Vector2& b) { return Magnitude(b - a); }

/// The zero rule: squared length below kZeroSqrEpsilon.
inline bool IsZero(const Vector3& v) { return SqrMagnitude(v) < kZeroSqrEpsilon; }
inline bool IsZero(const Vector2& v) { return SqrMagnitude(v) < kZeroSqrEpsilon; }

/// Unit vector in the direction of v; a zero vector (by the zero rule) stays zero instead of NaN.
/// Inline: it runs several times a frame for every moving thing.
inline Vector3 Normalized(const Vector3& v) {
    const float sqr = Dot(v, v);
    if (sqr < kZeroSqrEpsilon) return Vector3(0.0f);
    return v / std::sqrt(sqr);
}
inline Vector2 Normalized(const Vector2& v) {
    const float sqr = Dot(v, v);
    if (sqr < kZeroSqrEpsilon) return Vector2(0.0f);
    return v / std::sqrt(sqr);
}

/// Componentwise product.
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }

inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// Moves `current` in a straight line towards `target` by at most `maxDistanceDelta`, landing exactly
/// on the target rather than overshooting.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);

/// v shortened to `maxLength` when longer; shorter vectors are returned unchanged.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);

/// Unsigned angle between two directions in degrees (0..180); 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
/// Angle from `from` to `to` in degrees (-180..180), positive when turning about `axis` the way
/// a positive Euler angle about that axis turns (about up: forward to right is +90).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
/// 2D signed angle, positive counter-clockwise (from +X towards +Y).
float SignedAngle(const Vector2& from, const Vector2& to);

/// v with its component along `planeNormal` removed; v unchanged when the normal is zero.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
/// The component of v along `onNormal`; zero when the normal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
/// v mirrored off the plane with unit normal `inNormal`.
Vector3 Reflect(const Vector3& v, const Vector3& inNormal);

/// SmoothDamp (see Scalar.h) applied to a point: eases towards `target` with `currentVelocity` as
/// the caller's state, never overshooting. `maxSpeed` caps the speed along the path.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed = kInfinity);

}  // namespace hunt
