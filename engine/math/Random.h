// The engine's one shared random generator. The app seeds it once per run (`--seed`) with
// InitState before the scene is built; every random draw of the game comes from it, or from a
// RandomGenerator seeded with NextSeed(), so a run with the same seed and inputs is the same run.
// Until InitState is called it runs from seed 0. Single-threaded, like the rest of the frame.
#pragma once

#include <cstdint>

#include "engine/math/RandomGenerator.h"

namespace hunt {

class Random {
public:
    /// The generator itself. Copy it to save the sequence and assign it back to resume, e.g. to draw
    /// a reproducible layout without disturbing the run's sequence.
    static inline constinit RandomGenerator state{0};

    static void InitState(uint64_t seed) { state.InitState(seed); }

    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive) { return state.Range(minInclusive, maxExclusive); }
    /// Uniform float between the bounds, both included.
    static float Range(float minInclusive, float maxInclusive) { return state.Range(minInclusive, maxInclusive); }
    /// Uniform float in 0..1, both ends included.
    static float value() { return state.value(); }

    static Vector3 InsideUnitSphere() { return state.InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return state.InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return state.OnUnitSphere(); }
    static Quaternion rotation() { return state.rotation(); }

    /// Seed for a new RandomGenerator: `RandomGenerator rng(Random::NextSeed());`.
    static uint64_t NextSeed() { return state.NextSeed(); }
};

}  // namespace hunt
