// A robber camp: a campfire with its robbers, placed by the location build in the zones that hold
// neither the hero's arrival nor the monster. The robbers register themselves when created.
//
// Lifecycle: a template copied into a location (RobberBuilder makes it); PrepareToLevel is called
// by the build right after placing it. Lives until the location is destroyed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class IEnemy;

class CampfireRobbers : public Component {
public:
    /// The camp's robbers, in order of registration; a destroyed one reads as null.
    struct Entry {
        IEnemy* enemy = nullptr;
        Ref<Component> object;
    };
    std::vector<Entry> enemies;

    /// Adds `_robber` unless it is already registered.
    void AddRobber(IEnemy& _robber);
    /// Readies every registered robber that still exists.
    void PrepareToLevel();

    const char* TypeName() const override { return "CampfireRobbers"; }
};

}  // namespace hunt
