// The wolf: a circle on the ground around it fills during the wind-up, then it bites. The bite
// hits a hero who is still within its reach of the wolf when it lands, so stepping out of the
// circle in time avoids it.
//
// Lifecycle: as EnemyMonster; its circle is part of the wolf and moves with it. Durations are
// seconds, >= 0.
#pragma once

#include "game/monsters/EnemyMonster.h"

namespace hunt {

class AttackZoneCircle;

class WolfMonster : public EnemyMonster {
public:
    /// Seconds the circle empties after the bite.
    static constexpr float kEmptySeconds = 0.1f;

    /// The wind-up: the circle fills over it.
    float delayToStart = 1.0f;
    /// From the bite's start to the moment it lands.
    float delayToAttack = 0.3f;
    /// From the bite's start to the end of the attack (>= delayToAttack).
    float attackDuration = 0.8f;
    Ref<AttackZoneCircle> zoneCircle;

    void PlayAttack() override;
    const char* TypeName() const override { return "WolfMonster"; }

protected:
    void ResetAttack() override;

private:
    Routine Attack();
};

}  // namespace hunt
