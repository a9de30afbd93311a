// The level of one monster species, identified by the head it drops. It drives the species'
// health, damage and head price. Plain stored record inside PlayerWorld.
#pragma once

#include "game/types/ResourceType.h"

namespace hunt {

class PlayerMonsterLevel {
public:
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    int Level = 0;

    /// What reading a stored entry starts from.
    PlayerMonsterLevel() = default;
    /// A species met for the first time: level 1.
    explicit PlayerMonsterLevel(hunt::ResourceType _type) : ResourceType(_type), Level(1) {}

    void AddLevel(int _level) { Level += _level; }

    bool operator==(const PlayerMonsterLevel&) const = default;
};

}  // namespace hunt
