/*
 * Drops the monster's destination before switching its agent off, and switches the agent on again
 * at exit.
 */
#include "game/monsters/MonsterDeathState.h"

#include "game/monsters/EnemyMonster.h"

namespace hunt {

void MonsterDeathState::Enter() {
    monster->ClearDestinationAgent();
    monster->SetActiveAgent(false);
}

void MonsterDeathState::Exit() { monster->SetActiveAgent(true); }

}  // namespace hunt
