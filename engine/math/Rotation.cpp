#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace hunt {

namespace {

// Repeat to 0..360 without ever reporting 360 itself (float rounding of a tiny negative angle).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// AngleAxis about an axis already of unit length, such as kVector3Up. Normalising a unit axis
// gives it back bit for bit, so this is AngleAxis without the square root and divisions (the zero
// components are still multiplied, so their sign follows the sine's as it does there).
Quaternion AboutUnitAxis(float degrees, const Vector3& unit) {
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    if (IsZero(unit)) {
        return kQuaternionIdentity;
    }
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

Quaternion Euler(float x, float y, float z) {
    return AboutUnitAxis(y, kVector3Up) * AboutUnitAxis(x, kVector3Right) * AboutUnitAxis(z, kVector3Forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // Read the angles off the rotation matrix of Ry * Rx * Rz, in double so angles near the poles
    // keep their precision:
    //   m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x), m10 = cos(x)sin(z), m11 = cos(x)cos(z).
    const Quaternion q = Normalized(rotation);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    const double pitch = std::atan2(-m12, cosX);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosX > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so give it all to yaw.
        yaw = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees), WrapDegrees(roll * kToDegrees)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (IsZero(f)) {
        return kQuaternionIdentity;
    }
    // The usual up is the unit Y axis, which normalising gives back bit for bit (a -0 included).
    const bool unitUp = up.x == 0.0f && up.y == 1.0f && up.z == 0.0f;
    const Vector3 right = Cross(unitUp ? up : Normalized(up), f);
    if (IsZero(right)) {
        return FromToRotation(kVector3Forward, f);
    }
    const Vector3 r = Normalized(right);
    const Vector3 u = Cross(f, r);
    return Normalized(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {  // q and -q are the same rotation; take the shorter arc
        end = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        // Nearly the same rotation: sin(theta) underflows, and the straight blend is exact enough.
        return Normalized(a + (end - a) * t);
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalized(a * wa + end * wb);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return Normalized(a + (end - a) * t);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // Half-angle from the relative rotation via atan2, exact for tiny angles where acos(dot) is not.
    const Quaternion delta = glm::conjugate(a) * b;
    const float s = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(s, std::fabs(delta.w)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    if (maxDegreesDelta >= angle) {
        return Normalized(to);
    }
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (IsZero(a) || IsZero(b)) {
        return kQuaternionIdentity;
    }
    const float d = Dot(a, b);
    if (d < -0.999999f) {
        Vector3 axis = ProjectOnPlane(kVector3Up, a);
        if (IsZero(axis)) {
            axis = ProjectOnPlane(kVector3Right, a);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (1 + cos, sin * axis) normalised is the rotation by the full angle.
    const Vector3 c = Cross(a, b);
    return Normalized(Quaternion(1.0f + d, c.x, c.y, c.z));
}

}  // namespace hunt
