// A small, fast pseudo-random generator (xoshiro256**, seeded through splitmix64) with the draws the
// game uses. A value type: copy it to save and restore a sequence. For a given seed it produces the
// same sequence on every platform and compiler, which is what makes a seeded run repeatable, so it
// never goes through <random> distributions (their output differs between standard libraries).
//
// The engine's shared generator lives in Random (Random.h). Game code that wants a generator of its
// own seeds one from Random::NextSeed(), never from the clock. No allocations.
#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace hunt {

class RandomGenerator {
public:
    constexpr explicit RandomGenerator(uint64_t seed = 0) { InitState(seed); }

    /// Restarts the sequence for `seed`. Every seed, 0 included, gives a good sequence.
    constexpr void InitState(uint64_t seed) {
        for (uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;  // splitmix64 spreads nearby seeds over the whole state
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    /// The next 64 raw bits.
    constexpr uint64_t NextUInt64() {
        const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }
    /// The next 32 raw bits (the high half, the better-mixed one).
    constexpr uint32_t NextUInt32() { return static_cast<uint32_t>(NextUInt64() >> 32); }

    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty
    /// (max <= min). Unbiased for every range width.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float between the two bounds, both included (either order).
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in 0..1, both ends included.
    float value();

    /// Uniform point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere();
    /// Uniform point inside (or on) the unit circle.
    Vector2 InsideUnitCircle();
    /// Uniform direction (unit length).
    Vector3 OnUnitSphere();
    /// Uniform random rotation.
    Quaternion rotation();

    /// A seed for another generator, so generators made during a run follow from the run's seed.
    constexpr uint64_t NextSeed() { return NextUInt64(); }

    bool operator==(const RandomGenerator&) const = default;

private:
    static constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    /// Uniform in [0, range) for range >= 1 (Lemire's multiply-and-reject).
    uint32_t Below(uint32_t range);
    float Signed();

    uint64_t state_[4] = {};
};

}  // namespace hunt
