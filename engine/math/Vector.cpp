/*
 * Does the longer vector maths: stepping, limiting length, measuring angles, projecting and spring
 * easing. The 2D and 3D versions of stepping and clamping share one template each, while the
 * signed angles take their size from Angle and only their side from the cross product. Nothing is
 * stored between calls, so SmoothDamp relies on the caller handing back the same velocity each
 * frame.
 */
#include "engine/math/Vector.h"

#include <algorithm>

namespace hunt {

namespace {

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqr = Dot(delta, delta);
    // The zero test comes first because the last line divides by the distance. The sign test
    // matters because squaring hides it: with the target 1 away and a delta of -2, 1 <= 4 would
    // snap to the target instead of backing away.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

template <typename V>
V ClampMagnitudeImpl(const V& v, float maxLength) {
    const float sqr = Dot(v, v);
    // Comparing squares spares the root for short vectors and keeps a zero vector from reaching
    // the division. (3, 4) limited to 2.5 is scaled by 2.5 / 5 to (1.5, 2).
    if (sqr > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(sqr));
    }
    return v;
}

}  // namespace

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
Vector2 ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

// atan2 of |cross| and dot keeps full precision for tiny and near-180 angles, where acos of the
// normalised dot loses most of its digits.
float Angle(const Vector3& from, const Vector3& to) {
    if (IsZero(from) || IsZero(to)) {
        return 0.0f;
    }
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * kRad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) {
    if (IsZero(from) || IsZero(to)) {
        return 0.0f;
    }
    return std::atan2(std::fabs(from.x * to.y - from.y * to.x), Dot(from, to)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Sign counts zero as positive, so exactly opposite vectors, whose cross product is zero, give
    // +180 rather than 0.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqr = SqrMagnitude(planeNormal);
    if (sqr < kZeroSqrEpsilon) {
        return v;
    }
    // Dividing by the squared length means the normal need not be unit length.
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = SqrMagnitude(onNormal);
    if (sqr < kZeroSqrEpsilon) {
        return Vector3(0.0f);
    }
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Reflect(const Vector3& v, const Vector3& inNormal) { return v - inNormal * (2.0f * Dot(v, inNormal)); }

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN step also returns early, leaving the velocity untouched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Same spring as the scalar SmoothDamp, with the speed cap on the length of the change.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;

    // A positive dot product means the step went past the real target, so it lands there and drops
    // its speed.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Vector3(0.0f);
    }
    return output;
}

}  // namespace hunt
