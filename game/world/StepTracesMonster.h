// The tracks that start at a dead monster and lead to the next task's monster.
//
// Lifecycle: on the monster's template; the monster calls Begin once it is finished off.
#pragma once

#include "game/world/StepTraces.h"

namespace hunt {

class StepTracesMonster : public StepTraces {
public:
    /// Leads the tracks to `_monsterPosition` (world) and starts them.
    void Begin(const Vector3& _monsterPosition);

    const char* TypeName() const override { return "StepTracesMonster"; }
};

}  // namespace hunt
