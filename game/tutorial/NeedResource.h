// What the player must hold before a tutorial step is worth pointing at: a count of one resource.
//
// Plain data, authored per step in content/tutorial.json.
#pragma once

#include "game/types/ResourceType.h"

namespace hunt {

struct NeedResource {
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    /// At least this many, >= 0; 0 means the step needs nothing.
    int NeedCount = 0;

    void Set(hunt::ResourceType resourceType, int count) {
        ResourceType = resourceType;
        NeedCount = count;
    }
};

}  // namespace hunt
