// A robber's swing: once started it lands `delayToAttack` later on the hero his detector sees,
// if that hero is alive, however far he has moved since (a swing is a commitment, and so is
// the hero's dodge: step away before it starts). A robber killed mid-swing still lands it.
//
// Lifecycle: a component on the robber; Attack restarts the swing routine.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hunt {

class EnemyRobber;

class RobberAttacker : public Component {
public:
    /// Seconds from the start of a swing to its hit.
    float delayToAttack = 0.3f;
    /// Seconds of the whole swing; no other starts meanwhile.
    float attackDuration = 1.0f;
    /// Points of one hit; the balance value replaces it when the robber is readied.
    int damage = 10;
    Ref<EnemyRobber> parentRobber;
    /// A swing is running.
    bool InAttackProgress = false;

    void Attack();
    void SetDamage(int _damage) { damage = _damage; }

    const char* TypeName() const override { return "RobberAttacker"; }

private:
    Routine Swing();

    RoutineHandle swing_;
};

}  // namespace hunt
