#include "game/player/PlayerStorage.h"

#include <cstdio>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "game/player/PlayerDataJson.h"

namespace hunt {

namespace {

// "2024-05-01T12-30-05.123Z": sorts by time and is safe in any key or file name.
std::string KeyTime(std::chrono::system_clock::time_point now) {
    const auto sinceEpoch = now.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d-%02d-%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

PlayerData& PlayerStorage::Record() const {
    HUNT_ASSERT(ConcretePlayerData != nullptr, "no player record loaded: call PlayerStorage::LoadPlayer first");
    return *ConcretePlayerData;
}

bool PlayerStorage::LoadPlayer() {
    const PrefsRead stored = store_.Read(prefsSaveString);
    if (stored.failed()) {
        // Nothing is known about what is stored. Taking it for a first start would wipe the store
        // and let the next save point write a new player over the record, so touch nothing: no
        // record in memory means no save point writes, and the game stops.
        ConcretePlayerData.reset();
        Debug::LogError("Player record under \"" + prefsSaveString + "\" could not be read (" + stored.error +
                        "); the game stops and leaves the store as it is.");
        Application::RequestQuit();
        return false;
    }
    const std::string& text = stored.value;
    if (text.empty()) {
        // First start, or the store was wiped: a clean slate for the whole store.
        StartFreshRecord();
        store_.DeleteAll();
        DropAll();
        ConcretePlayerData->DateLastRateTry = utcNow();
    } else {
        PlayerDataReadResult read = PlayerDataJson::Read(text);
        for (const std::string& warning : read.warnings) {
            Debug::LogWarning("Player record: " + warning + " (reads as missing)");
        }
        if (read.record != nullptr) {
            ConcretePlayerData = std::move(read.record);
        } else {
            KeepUnreadable(text, read.error);
            StartFreshRecord();
            DropAll();
            ConcretePlayerData->DateLastRateTry = utcNow();
        }
    }
    return true;
}

void PlayerStorage::StartFreshRecord() { ConcretePlayerData = std::make_unique<PlayerData>(); }

void PlayerStorage::KeepUnreadable(const std::string& text, const std::string& why) {
    const std::string base = prefsSaveString + kUnreadableInfix + KeyTime(utcNow());
    std::string key = base;
    for (int n = 2; store_.HasKey(key); ++n) {
        key = base + "." + std::to_string(n);
    }
    store_.SetString(key, text);
    const bool saved = store_.Save();
    Debug::LogError("Player record under \"" + prefsSaveString + "\" cannot be read (" + why +
                    "); starting a new player. The old text is kept under \"" + key + "\"" +
                    (saved ? "." : ", not yet on disk: " + store_.lastError()));
}

bool PlayerStorage::SavePlayer() {
    if (ConcretePlayerData == nullptr) {
        return false;
    }
    store_.SetString(prefsSaveString, PlayerDataJson::ToText(*ConcretePlayerData));
    if (!store_.Save()) {
        // The store keeps the change, so the next save point tries again.
        Debug::LogError("Player record not saved: " + store_.lastError() + "; the next save point tries again");
        return false;
    }
    return true;
}

void PlayerStorage::DropAll() {
    Record().PlayerInventory.Clear();
    ClearedGameDataAction.Raise();
}

void PlayerStorage::TryRateUS(int _rate) {
    PlayerData& record = Record();
    record.DateLastRateTry = utcNow();
    record.IsRateUs = _rate == 5;
}

bool PlayerStorage::PlayerCanRate(int firstDelaySeconds, int retryDelaySeconds) const {
    const PlayerData& record = Record();
    int delaySeconds = 0;
    if (record.RateTries == 0) {
        delaySeconds = firstDelaySeconds;
    } else if (record.RateTries == 1 || record.RateTries == 2) {
        delaySeconds = retryDelaySeconds;
    } else {
        return false;
    }
    if (record.IsRateUs || !record.CanTryRAteUs || record.DateLastRateTry.value == 0) {
        return false;
    }
    const std::int64_t now = JsonDateTime(utcNow()).value;
    std::int64_t elapsedTicks = 0;
    double elapsedSeconds = 0.0;
    if (!__builtin_sub_overflow(now, record.DateLastRateTry.value, &elapsedTicks)) {
        elapsedSeconds = static_cast<double>(elapsedTicks) / static_cast<double>(JsonDateTime::kTicksPerSecond);
    } else {
        // A stored time comes from outside and may be anything; far off either way is enough.
        elapsedSeconds = (static_cast<double>(now) - static_cast<double>(record.DateLastRateTry.value)) /
                         static_cast<double>(JsonDateTime::kTicksPerSecond);
    }
    return elapsedSeconds >= static_cast<double>(delaySeconds);
}

}  // namespace hunt
