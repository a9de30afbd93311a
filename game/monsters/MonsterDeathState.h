// A beaten monster: it stops where it fell and can be neither walked into nor struck (its agent
// and body collider are off) until the state is left.
//
// Lifecycle: owned by its monster, like every monster state.
#pragma once

#include "game/monsters/MonsterBaseState.h"

namespace hunt {

class MonsterDeathState : public MonsterBaseState {
public:
    using MonsterBaseState::MonsterBaseState;

    void Enter() override;
    void LogicUpdate() override {}
    void Exit() override;
};

}  // namespace hunt
