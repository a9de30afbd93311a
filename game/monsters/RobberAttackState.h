// A robber who has seen a hero: runs at him and, within reach, stands, turns to him and swings.
// He gives up (back to waiting) when the hero is gone from his detector.
//
// Lifecycle: see RobberBaseState.
#pragma once

#include "game/monsters/RobberBaseState.h"

namespace hunt {

class RobberAttackState : public RobberBaseState {
public:
    /// Metres: the reach of a robber's swing, whatever his detector's range.
    static constexpr float kSwingReach = 2.2f;
    /// Metres the chase stops short of the hero.
    static constexpr float kChaseStoppingDistance = 1.0f;
    /// Seconds of the turn towards the hero before a swing.
    static constexpr float kFaceSeconds = 0.2f;

    using RobberBaseState::RobberBaseState;

    /// Distance to the hero at the last step (metres).
    float distanceToTarget = 0.0f;

    void LogicUpdate() override;
};

}  // namespace hunt
