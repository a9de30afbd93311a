#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace hunt {

namespace {

// value() is k / 2^24 for k in 0..2^24: every step is exactly representable, so 0 and 1 both occur
// and the grid is even.
constexpr uint32_t kValueSteps = 1u << 24;

}  // namespace

uint32_t RandomGenerator::Below(uint32_t range) {
    uint64_t m = static_cast<uint64_t>(NextUInt32()) * range;
    auto low = static_cast<uint32_t>(m);
    if (low < range) {
        // Reject the few products that would favour the low results; threshold = 2^32 mod range.
        const uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt32()) * range;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto width = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(width));
}

float RandomGenerator::value() { return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps); }

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // The two-product form hits both bounds exactly at t = 0 and 1; the clamp absorbs rounding.
    const float v = minInclusive * (1.0f - t) + maxInclusive * t;
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

// One coordinate in -1..1 on the same even grid as value().
float RandomGenerator::Signed() { return value() * 2.0f - 1.0f; }

// Coordinates are drawn into named locals because the order in which function arguments are
// evaluated is unspecified: drawing inside a constructor call could order the draws differently
// on another compiler.
//
// Shapes are drawn by rejection from the enclosing cube and scaled with sqrt only: no sin/cos, whose
// last bits differ between maths libraries, so points are identical on every platform.

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const Vector3 p(x, y, z);
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const Vector2 p(x, y);
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const Vector3 p(x, y, z);
        const float sqr = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points very near the centre would magnify the grid's unevenness; skip them.
        if (sqr > 1e-4f && sqr <= 1.0f) {
            return p / std::sqrt(sqr);
        }
    }
}

Quaternion RandomGenerator::rotation() {
    // A uniform point on the 4D unit sphere is a uniformly distributed rotation.
    for (;;) {
        const float w = Signed();
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float sqr = w * w + x * x + y * y + z * z;
        if (sqr > 1e-4f && sqr <= 1.0f) {
            const float inv = 1.0f / std::sqrt(sqr);
            return Quaternion(w * inv, x * inv, y * inv, z * inv);
        }
    }
}

}  // namespace hunt
