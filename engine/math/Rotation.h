// Rotation helpers on unit quaternions in the game's axes (+X right, +Y up, +Z forward, left-handed).
// Free functions, no state.
//
// Conventions every caller relies on:
// - `q * v` rotates v; `a * b` applies b first, then a.
// - A positive angle about an axis turns the way a left-handed engine turns: about +Y, forward goes
//   to right (yaw right); about +X, forward goes down (pitch down); about +Z, up goes to left.
// - Euler angles are degrees applied Z first, then X, then Y: Euler(x, y, z) = AngleAxis(y, up) *
//   AngleAxis(x, right) * AngleAxis(z, forward). EulerAngles reports each angle in 0..360.
// - Forward(q) = q * (0, 0, 1), Right(q) = q * (1, 0, 0), Up(q) = q * (0, 1, 0).
#pragma once

#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace hunt {

/// Rotation by `degrees` about `axis` (any length); identity when the axis is zero.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Rotation from Euler angles in degrees (applied Z, then X, then Y).
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

/// Euler angles of q in degrees, each in 0..360, such that Euler(EulerAngles(q)) is the same rotation.
/// X (pitch) comes out in 0..90 or 270..360; at straight up/down (X = 90 or 270) roll is reported as
/// 0 and the whole turn goes into Y.
Vector3 EulerAngles(const Quaternion& q);

/// Rotation whose forward is `forward` and whose up is as close to `up` as the forward allows.
/// A zero forward gives the identity; a forward parallel to `up` (or a zero up) gives the shortest
/// turn from (0, 0, 1) to `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kVector3Up);

inline Vector3 Forward(const Quaternion& q) { return q * kVector3Forward; }
inline Vector3 Right(const Quaternion& q) { return q * kVector3Right; }
inline Vector3 Up(const Quaternion& q) { return q * kVector3Up; }

inline float Dot(const Quaternion& a, const Quaternion& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }
/// q scaled to unit length; a (near) zero quaternion gives the identity. Inline for the same reason
/// as the vector one.
inline Quaternion Normalized(const Quaternion& q) {
    const float sqr = Dot(q, q);
    if (sqr < kZeroSqrEpsilon) return kQuaternionIdentity;
    const float inv = 1.0f / std::sqrt(sqr);
    return Quaternion(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}
/// The opposite rotation (q must be non-zero).
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

/// Spherical blend along the shorter arc at constant angular speed; t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Slerp that extrapolates for t outside 0..1.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Cheaper blend along the shorter arc (normalised linear blend); t clamped to 0..1.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

/// Angle in degrees (0..180) of the turn that takes a to b.
float Angle(const Quaternion& a, const Quaternion& b);

/// Turns `from` towards `to` by at most `maxDegreesDelta`, landing exactly on `to`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

/// Shortest turn that takes direction `from` onto direction `to`. Identity when either is zero;
/// for opposite directions it turns 180 degrees about up (or about right when the directions are
/// vertical), so a half-turn on the ground stays on the ground.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

}  // namespace hunt
