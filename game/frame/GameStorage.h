// The game's configuration asset: general parameters, game parameters and the balance tables.
//
// Lifecycle: built once at start-up from content (BalanceLoader::Load, from content/balance.json),
// connected to the player storage (ConnectPlayerStorage), then read-only and alive for the whole
// run; components hold a plain pointer to it (`gameStorageSO`).
#pragma once

#include "game/frame/GameBaseParameters.h"
#include "game/frame/GameParameters.h"

namespace hunt {

class PlayerStorage;

class GameStorage {
public:
    hunt::GameBaseParameters gameBaseParameters;
    hunt::GameParameters gameParameters;

    const hunt::GameBaseParameters& GameBaseParameters() const { return gameBaseParameters; }
    const hunt::GameParameters& GameParameters() const { return gameParameters; }

    /// Points the balance lookups at the player record and the rate prompt at these delays.
    /// Both objects must outlive each other's use (both live for the whole run).
    void ConnectPlayerStorage(PlayerStorage& playerStorage);
};

}  // namespace hunt
