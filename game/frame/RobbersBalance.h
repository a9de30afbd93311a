// Health and damage of every robber by the robbers level. Plain record inside EnemiesBalance.
#pragma once

#include "engine/math/AnimationCurve.h"

namespace hunt {

class RobbersBalance {
public:
    AnimationCurve healthCurve;
    AnimationCurve damageCurve;

    /// healthCurve at `level`, truncated.
    int GetHealthByLevel(int level) const;
    /// damageCurve at `level`, truncated.
    int GetDamageByLevel(int level) const;
};

}  // namespace hunt
