// The upgrade level of each hero property (attack force, find range, bag size); the balance curves
// turn a level into the property's value.
//
// Plain stored record inside PlayerData. A new record holds one entry per property, in enumeration
// order, each at level 1; a stored record brings its own list.
#pragma once

#include <vector>

#include "game/player/PlayerPropertyValue.h"

namespace hunt {

class PlayerPropertiesValues {
public:
    /// Level a property has when its entry is missing from a (damaged) stored list: a new record's.
    static constexpr int kStartLevel = 1;

    std::vector<PlayerPropertyValue> playerPropertyValues;

    PlayerPropertiesValues();

    /// Level of the first entry of that type; kStartLevel when a stored list lacks the type.
    int GetPropertyLevel(PlayerPropertyType propertyType) const;
    /// Sets the level (absolute, not a step); appends the entry when a stored list lacked it.
    void UpgradeProperty(PlayerPropertyType propertyType, int level);

    bool operator==(const PlayerPropertiesValues&) const = default;
};

}  // namespace hunt
