// The hub buildings the player pays for; today only the smithy. Plain stored record inside PlayerData.
#pragma once

#include "game/player/SmithyData.h"

namespace hunt {

class PlayerBuildings {
public:
    hunt::SmithyData SmithyData;

    bool operator==(const PlayerBuildings&) const = default;
};

}  // namespace hunt
