/*
 * Asks for the robber's target each step and hands over to the attack behaviour once there is one.
 */
#include "game/monsters/RobberBaseState.h"

#include "game/monsters/EnemyRobber.h"

namespace hunt {

void RobberBaseState::LogicUpdate() {
    if (enemyRobber.Target() != nullptr) enemyRobber.ChangeState(EnemyRobber::Behaviour::Attack);
}

}  // namespace hunt
