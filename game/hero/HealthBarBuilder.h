// Builds the health bar over a character: the hero's rig calls it, and so does whoever builds a
// monster or a robber.
//
// Call it once per character, inside the scene's build scope or after; the bar starts hidden
// either way and HeroStats shows it on the first hit. `container` (may be null: the bar faces the
// main camera) must outlive the scene.
#pragma once

#include "engine/core/Scene.h"
#include "engine/math/Gradient.h"

namespace hunt {

class DependencyContainer;
class HealthBar;
class HeroStats;

class HealthBarBuilder {
public:
    /// Canvas units of the bar (1 unit = 1 cm).
    static constexpr float kWidth = 140.0f;
    static constexpr float kHeight = 20.0f;

    /// A bar `heightMetres` above the origin of the stats' object, as its child; sets
    /// `stats.healthBar` and returns the bar.
    static HealthBar& Build(Scene& scene, HeroStats& stats, float heightMetres, DependencyContainer* container);

    /// Green when full, yellow at half, red when empty.
    static Gradient HealthGradient();
};

}  // namespace hunt
