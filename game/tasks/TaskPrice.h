// What a hunt on offer is worth: the head a species drops and the sale price of that head one
// level above the player's current level for the species, as both the board's cards and the list
// of accepted tasks show it (the same number in both places).
//
// Plain functions over the configuration and the player record; no state.
#pragma once

#include "game/types/MonsterType.h"
#include "game/types/ResourceType.h"

namespace hunt {

class GameStorage;
class PlayerStorage;

class TaskPrice {
public:
    /// The head a defeated monster of `type` drops.
    static ResourceType HeadOf(MonsterType type);
    /// Coins for the head of the next hunt of `type`; 0 without a record or configuration.
    /// Asking creates the species' level entry in the record, as every price lookup does.
    static int NextHeadPrice(PlayerStorage* playerStorage, const GameStorage* gameStorage, MonsterType type);
};

}  // namespace hunt
