#include "engine/camera/CameraNoise.h"

#include <cmath>

namespace hunt {

namespace {

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Gradient at lattice point i: a slope in -1..1 picked by the hash.
float LatticeSlope(std::uint32_t key, std::int64_t i) {
    const std::uint32_t h = Hash(key ^ Hash(static_cast<std::uint32_t>(i) * 0x9E3779B1U));
    return static_cast<float>(h & 0xFFFFU) / 32767.5f - 1.0f;
}

// 1D Perlin noise: slopes at the integers, blended with the quintic fade. Output about -0.5..0.5.
float Perlin1D(std::uint32_t key, double t) {
    const double floorT = std::floor(t);
    const auto i = static_cast<std::int64_t>(floorT);
    const float f = static_cast<float>(t - floorT);
    const float a = LatticeSlope(key, i) * f;
    const float b = LatticeSlope(key, i + 1) * (f - 1.0f);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    return a + (b - a) * fade;
}

}  // namespace

float CameraNoise::Sample(std::uint32_t seed, int channel, double t) {
    const std::uint32_t key = Hash(seed * 977U + static_cast<std::uint32_t>(channel) * 131U + 7U);
    // Two octaves; the factor brings the sum to about -1..1.
    const float sum = Perlin1D(key, t) + 0.5f * Perlin1D(key ^ 0xA5A5A5A5U, t * 2.13 + 17.0);
    return sum * 1.6f;
}

Vector3 CameraNoise::PositionOffset() const {
    if (amplitudeGain <= 0.0f) return Vector3(0.0f);
    const double t = clock * frequency;
    return Vector3(Sample(seed, 0, t), Sample(seed, 1, t), Sample(seed, 2, t)) * positionAmplitude * amplitudeGain;
}

Vector3 CameraNoise::RotationOffset() const {
    if (amplitudeGain <= 0.0f) return Vector3(0.0f);
    const double t = clock * frequency;
    return Vector3(Sample(seed, 3, t), Sample(seed, 4, t), Sample(seed, 5, t)) * rotationAmplitude * amplitudeGain;
}

}  // namespace hunt
