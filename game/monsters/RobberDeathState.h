// A dead robber: stands no more, his agent and body collider off, so the hero walks through the
// body.
//
// Lifecycle: see RobberBaseState.
#pragma once

#include "game/monsters/RobberBaseState.h"

namespace hunt {

class RobberDeathState : public RobberBaseState {
public:
    using RobberBaseState::RobberBaseState;

    void Enter() override;
    void LogicUpdate() override {}
    void Exit() override;
};

}  // namespace hunt
