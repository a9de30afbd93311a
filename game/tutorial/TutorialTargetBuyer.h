// The buyer's tutorial step: it is worth pointing at as soon as the bag holds any head the buyer
// takes. The HUD's tick re-tests it on every pass, current step or not.
//
// Lifecycle: as TutorialTarget, on a buyer's station.
#pragma once

#include <vector>

#include "game/tutorial/TutorialTarget.h"
#include "game/types/ResourceType.h"

namespace hunt {

class TutorialTargetBuyer : public TutorialTarget {
public:
    /// The heads that make the step worth pointing at.
    std::vector<ResourceType> monsterHeads;

    /// Sets CanCompleted only; raises neither per-target channel.
    void InventoryUpdated() override;

    const char* TypeName() const override { return "TutorialTargetBuyer"; }
};

}  // namespace hunt
