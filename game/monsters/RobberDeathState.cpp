/*
 * Clears the path while the agent is still on, then switches it off until the state is left.
 */
#include "game/monsters/RobberDeathState.h"

#include "game/monsters/EnemyRobber.h"

namespace hunt {

void RobberDeathState::Enter() {
    enemyRobber.ClearDestinationPath();
    enemyRobber.SetActiveAgent(false);
}

void RobberDeathState::Exit() { enemyRobber.SetActiveAgent(true); }

}  // namespace hunt
