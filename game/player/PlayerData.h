// The stored player record: everything the player has achieved, plus their settings. One record
// lives in PlayerStorage::ConcretePlayerData for the whole run and is written at the save points
// only (see PlayerStorage); every other part of the game changes it in memory.
//
// Plain value: a default-constructed record is a new player's (the rate time is set by
// PlayerStorage on a first start). The stored form is PlayerDataJson's business.
#pragma once

#include "game/player/JsonDateTime.h"
#include "game/player/PlayerBuildings.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerPropertiesValues.h"
#include "game/player/PlayerWorld.h"

namespace hunt {

class PlayerData {
public:
    // Members in stored order.
    hunt::PlayerInventory PlayerInventory;
    hunt::PlayerPropertiesValues PlayerPropertiesValues;
    hunt::PlayerWorld PlayerWorld;
    hunt::PlayerBuildings PlayerBuildings;
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsVibrationOn = true;
    /// The player gave the top rating.
    bool IsRateUs = false;
    /// Last rate prompt; set to the creation time when a new player starts.
    JsonDateTime DateLastRateTry;
    /// Rate prompts shown so far.
    int RateTries = 0;
    /// Rate prompts allowed.
    bool CanTryRAteUs = true;
    /// Kept for the publishers' consent dialog; the game neither sets nor reads it.
    bool IsGDPRUsed = false;
    /// Kept in the record; the game never sets it.
    JsonDateTime TimeLastSession;

    void SetMusicStatus(bool on) { IsMusicOn = on; }
    void SetSoundStatus(bool on) { IsSoundOn = on; }
    void SetVibrationStatus(bool on) { IsVibrationOn = on; }

    bool operator==(const PlayerData&) const = default;
};

}  // namespace hunt
