/*
 * Steps, wraps and eases single floats. Angles are in degrees and build on Repeat: DeltaAngle
 * wraps a difference into the shortest signed turn, which MoveTowardsAngle and LerpAngle then
 * apply. SmoothDamp carries its motion between calls in the caller's velocity.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

namespace hunt {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The denormal floor keeps the tolerance above zero, so 0 and 0 pass the strict comparison
    // below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// floor rounds down, so negatives wrap upwards: Repeat(-30, 360) gives 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly 180 stays
    // positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The result isn't wrapped: 350 towards 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Critically damped spring integrated with a cheap approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Shifting the target caps the spring's pull at maxChange; goal keeps the real one for the
    // overshoot test.
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // The approximation can step past the goal; land on it instead of oscillating around it.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

int RoundToInt(float f) {
    const float nearest = std::round(f);  // halves away from zero
    if (std::fabs(f - std::trunc(f)) == 0.5f) {
        // Ties go to the even neighbour: 2.5 halves to 1.25, rounds to 1 and doubles to 2, while
        // 3.5 gives 4.
        return static_cast<int>(2.0f * std::round(f * 0.5f));
    }
    return static_cast<int>(nearest);
}

}  // namespace hunt
