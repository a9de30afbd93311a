// The upgrade level of one hero property. Plain stored record inside PlayerPropertiesValues.
#pragma once

#include "game/types/PlayerPropertyType.h"

namespace hunt {

class PlayerPropertyValue {
public:
    hunt::PlayerPropertyType PlayerPropertyType = hunt::PlayerPropertyType::AttackForce;
    /// Upgrade level; 1 for a new record, one step up per purchase.
    int Level = 0;

    /// What reading a stored entry starts from.
    PlayerPropertyValue() = default;
    PlayerPropertyValue(hunt::PlayerPropertyType playerPropertyType, int level)
        : PlayerPropertyType(playerPropertyType), Level(level) {}

    void SetLevel(int level) { Level = level; }

    bool operator==(const PlayerPropertyValue&) const = default;
};

}  // namespace hunt
