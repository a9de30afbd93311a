// A colour ramp over 0..1 made of colour keys (rgb) and alpha keys, blended linearly. Used for
// trails and line colours, health bar tints and effect fades. A plain value type built from content
// or code.
//
// Colour and alpha are separate key sets so a fade-out can be authored without touching the hues.
// Outside the first/last key time the end key's value holds. Keys may be stored in any order;
// times are normally 0..1.
#pragma once

#include <vector>

#include "engine/math/Types.h"

namespace hunt {

struct GradientColorKey {
    Color color;        ///< only r, g, b are used; alpha comes from the alpha keys
    float time = 0.0f;  ///< 0..1 along the gradient

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;  ///< 0 (clear) .. 1 (opaque)
    float time = 0.0f;   ///< 0..1 along the gradient

    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    /// With no colour keys the colour is white; with no alpha keys the alpha is 1.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    /// White and opaque along its whole length.
    Gradient();
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    /// Replaces both key sets at once.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    /// The colour at `time`: rgb blended between the colour keys around it, alpha between the alpha
    /// keys around it.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    /// Two-key gradient from `start` (time 0) to `end` (time 1), alpha included.
    static Gradient TwoColors(const Color& start, const Color& end);
};

}  // namespace hunt
