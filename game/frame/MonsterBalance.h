// Health and damage of one monster species by its level. Plain record inside EnemiesBalance.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/types/ResourceType.h"

namespace hunt {

class MonsterBalance {
public:
    /// The species, named by the head it drops (never Coin).
    ResourceType Type = ResourceType::Wolf_Head;
    AnimationCurve healthCurve;
    AnimationCurve damageCurve;

    /// healthCurve at `level`, truncated.
    int GetHealthByLevel(int level) const;
    /// damageCurve at `level`, truncated.
    int GetDamageByLevel(int level) const;
};

}  // namespace hunt
