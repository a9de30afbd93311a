// Hand-held shake for a virtual camera: smooth pseudo-random drift of position and rotation.
//
// Each of the six channels (position x/y/z in metres, rotation x/y/z in degrees, both in the
// camera's own axes) is a sum of two octaves of 1D gradient noise, so the motion is continuous and
// never repeats in a way the eye catches. `amplitudeGain` scales every amplitude (0 = still, the
// usual resting value; shakes tween it up and back), `frequencyGain` scales how fast it moves.
// The noise clock advances by deltaTime * frequencyGain, so changing the gain never jumps.
#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace hunt {

struct CameraNoise {
    float amplitudeGain = 0.0f;  ///< >= 0; multiplies both amplitudes
    float frequencyGain = 1.0f;  ///< >= 0; multiplies the base frequency
    /// Peak offsets at amplitudeGain 1.
    Vector3 positionAmplitude{0.15f, 0.15f, 0.0f};  ///< metres
    Vector3 rotationAmplitude{0.6f, 0.6f, 0.4f};    ///< degrees
    /// Wobbles per second at frequencyGain 1.
    float frequency = 6.0f;
    /// Picks the noise pattern; two cameras with different seeds shake differently.
    std::uint32_t seed = 1;

    /// Noise time, advanced by Advance(); part of the state so a shake is reproducible.
    double clock = 0.0;

    void Advance(float deltaTime) { clock += static_cast<double>(deltaTime) * frequencyGain; }
    /// Offsets at the current clock, amplitudes and gain applied.
    Vector3 PositionOffset() const;
    Vector3 RotationOffset() const;

    /// Smooth noise in about -1..1 for channel `channel` at time `t` (wobbles per unit of t).
    static float Sample(std::uint32_t seed, int channel, double t);
};

}  // namespace hunt
