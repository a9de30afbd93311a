// Holds the player record for the run and moves it between memory and the preferences store.
//
// Lifecycle: one plain object made at start-up with the store (the app gives it the SQLite store,
// tests a MemoryPrefsStore) and alive for the whole run. ConcretePlayerData is null until the
// first LoadPlayer (the loading screen also sets it back to null while it loads). The record is
// written only by SavePlayer, which GameManager calls at the save points (disabled, destroyed,
// quit, pause): one SetString and one Save, i.e. one durable transaction.
//
// A stored text that cannot be read as a record is not lost: LoadPlayer keeps it under
// "<prefsSaveString>.unreadable.<UTC time>", logs an error and starts a fresh record; the rest of
// the store stays. Only a true first start (nothing, or an empty text, stored) wipes the store.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/signal/Channel.h"
#include "engine/store/PrefsStore.h"
#include "game/events/PlayerStorageEvents.h"
#include "game/player/PlayerData.h"

namespace hunt {

class PlayerStorage : public PlayerStorageEvents {
public:
    static constexpr const char* kDefaultSaveKey = "_playerSave_template";
    /// Infix of the key an unreadable stored text is kept under.
    static constexpr const char* kUnreadableInfix = ".unreadable.";

    explicit PlayerStorage(PrefsStore& store) : store_(store) {}
    PlayerStorage(const PlayerStorage&) = delete;
    PlayerStorage& operator=(const PlayerStorage&) = delete;

    /// The preferences key of the record.
    std::string prefsSaveString = kDefaultSaveKey;
    /// The record in memory, or null before loading.
    std::unique_ptr<PlayerData> ConcretePlayerData;
    /// The UTC clock (tests set a fixed one).
    std::function<std::chrono::system_clock::time_point()> utcNow = [] { return std::chrono::system_clock::now(); };

    /// Reads the stored record, or starts a new player (see the header comment). Warnings about
    /// members of the wrong type go to the log; the loader above applies the record's settings.
    /// When the store cannot be read (a disk error) it is no first start: no record is kept in
    /// memory, so no save point writes, the store is left untouched, the error is logged, the
    /// application is asked to quit and the result is false.
    bool LoadPlayer();
    /// Writes the record (nothing without one). False when nothing was written or the store
    /// could not save (logged).
    bool SavePlayer();
    /// Empties the record's inventory and raises ClearedGameDataAction.
    void DropAll();

    /// Records a rate prompt answer now: IsRateUs becomes (_rate == 5).
    void TryRateUS(int _rate);
    /// Whether the rate prompt may show now: `firstDelaySeconds` after the last try before the first
    /// prompt, `retryDelaySeconds` before the second and third (GameBaseParameters' two delays).
    bool PlayerCanRate(int firstDelaySeconds, int retryDelaySeconds) const;

    PrefsStore& store() const { return store_; }

private:
    PlayerData& Record() const;
    void StartFreshRecord();
    void KeepUnreadable(const std::string& text, const std::string& why);

    PrefsStore& store_;
};

}  // namespace hunt
