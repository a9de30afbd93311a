// Game tuning values: the warning colour, the camera zooms and the balance tables. Plain record
// inside GameStorage, read-only at run time.
#pragma once

#include "engine/math/Types.h"
#include "game/frame/Balance.h"

namespace hunt {

class GameParameters {
public:
    /// Colour of the floating warnings ("SELL HEADS", "BAG EMPTY") and the damage numbers.
    Color ColorWarrning{1.0f, 0.0f, 0.0f, 1.0f};
    hunt::Balance Balance;
    /// Orthographic size of the game camera in the hub, > 0.
    float HubCameraZoom = 8.0f;
    /// Orthographic size of the game camera in a hunting location, > 0.
    float LocationCameraZoom = 13.0f;
};

}  // namespace hunt
