// The deer: a circle on the ground in front of it fills during the wind-up, then it strikes with
// its antlers. What counts is where the circle lies: the strike hits a hero within the deer's
// reach of the circle's centre when it lands, wherever the deer itself stands.
//
// Lifecycle: as EnemyMonster; its circle is part of the deer and moves with it. Durations are
// seconds, >= 0.
#pragma once

#include "game/monsters/EnemyMonster.h"

namespace hunt {

class AttackZoneCircle;

class DeerMonster : public EnemyMonster {
public:
    /// Seconds the circle empties after the strike.
    static constexpr float kEmptySeconds = 0.3f;

    /// The wind-up: the circle fills over it.
    float delayToStart = 1.0f;
    /// From the strike's start to the moment it lands.
    float delayToAttack = 0.3f;
    /// The whole attack, wind-up included (>= delayToStart + delayToAttack).
    float attackDuration = 1.8f;
    Ref<AttackZoneCircle> zoneCircle;

    void PlayAttack() override;
    const char* TypeName() const override { return "DeerMonster"; }

protected:
    void ResetAttack() override;

private:
    Routine Attack();
};

}  // namespace hunt
