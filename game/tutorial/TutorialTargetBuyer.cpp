/*
 * Sets CanCompleted when at least one listed head is held; an empty list gives false.
 */
#include "game/tutorial/TutorialTargetBuyer.h"

#include <algorithm>

namespace hunt {

void TutorialTargetBuyer::InventoryUpdated() {
    CanCompleted = std::any_of(monsterHeads.begin(), monsterHeads.end(),
                               [this](ResourceType head) { return HeldCount(head) > 0; });
}

}  // namespace hunt
