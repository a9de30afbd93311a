// A monster going for its target: it runs at the hero and, once he is within its reach, starts
// its species' attack. While an attack runs it stands still; it runs again the frame the attack
// ends. With no live target left it goes back to standing (MonsterBaseState).
//
// Lifecycle: owned by its monster, like every monster state.
#pragma once

#include "game/monsters/MonsterBaseState.h"

namespace hunt {

class MonsterAttackState : public MonsterBaseState {
public:
    /// Metres short of the hero at which the run stops.
    static constexpr float kChaseStoppingDistance = 0.5f;

    using MonsterBaseState::MonsterBaseState;

    /// Metres from the monster to its target in the last chase step.
    float distanceToTarget = 0.0f;

    void LogicUpdate() override;
};

}  // namespace hunt
