/*
 * Stores the destination before BeginFinding, which takes no position of its own.
 */
#include "game/world/StepTracesMonster.h"

namespace hunt {

void StepTracesMonster::Begin(const Vector3& _monsterPosition) {
    monsterPosition = _monsterPosition;
    BeginFinding();
}

}  // namespace hunt
