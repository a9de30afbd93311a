// The stored form of the player record: one compact JSON text, every record's stored members as
// keys in declaration order (the keys below, letter for letter), enums as integers, booleans as
// true/false, instants as {"value": <64-bit file time>}.
//
// Reading starts from each record's defaults (a default PlayerData, which also offers the one
// tutorial task) and takes the keys present: a missing key keeps the default, an unknown key is
// ignored, a stored list replaces the default list whole, a stored task without "IsCompleted"
// counts as finished. A member of the wrong JSON type (or an enum value the game does not have)
// reads as missing and is reported in `warnings`, named by its path; a list with an element that
// is not an object reads as missing whole. Reading raises no channel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"
#include "game/player/PlayerData.h"

namespace hunt {

/// The keys of the stored format.
namespace PlayerDataKeys {
// PlayerData
inline constexpr const char* PlayerInventory = "playerInventory";
inline constexpr const char* PlayerPropertiesValues = "<PlayerPropertiesValues>k__BackingField";
inline constexpr const char* PlayerWorld = "<PlayerWorld>k__BackingField";
inline constexpr const char* PlayerBuildings = "<PlayerBuildings>k__BackingField";
inline constexpr const char* IsMusicOn = "isMusicOn";
inline constexpr const char* IsSoundOn = "isSoundOn";
inline constexpr const char* IsVibrationOn = "isVibrationOn";
inline constexpr const char* IsRateUs = "isRateUs";
inline constexpr const char* DateLastRateTry = "dateLastRateTry";
inline constexpr const char* RateTries = "rateTries";
inline constexpr const char* CanTryRAteUs = "canTryRAteUs";
inline constexpr const char* IsGDPRUsed = "<IsGDPRUsed>k__BackingField";
inline constexpr const char* TimeLastSession = "timeLastSession";
// PlayerInventory, InventoryItem
inline constexpr const char* InventoryItems = "inventoryItems";
inline constexpr const char* ResourceType = "<ResourceType>k__BackingField";
inline constexpr const char* Count = "<Count>k__BackingField";
inline constexpr const char* Total = "<Total>k__BackingField";
inline constexpr const char* TotalPrice = "<TotalPrice>k__BackingField";
// PlayerPropertiesValues, PlayerPropertyValue
inline constexpr const char* PlayerPropertyValues = "playerPropertyValues";
inline constexpr const char* PlayerPropertyType = "<PlayerPropertyType>k__BackingField";
inline constexpr const char* Level = "<Level>k__BackingField";
// PlayerWorld
inline constexpr const char* IsUsedTeleportToWitches = "<IsUsedTeleportToWitches>k__BackingField";
inline constexpr const char* IsCompletedSelectTask = "<IsCompletedSelectTask>k__BackingField";
inline constexpr const char* IsCompletedSellResources = "<IsCompletedSellResources>k__BackingField";
inline constexpr const char* PlayerTasks = "<PlayerTasks>k__BackingField";
inline constexpr const char* AvialableTasks = "AvialableTasks";
inline constexpr const char* RobbersLevel = "<RobbersLevel>k__BackingField";
inline constexpr const char* PlayerMonsterLevels = "playerMonsterLevels";
// TaskData, CurrencyTaskData (PlayerMonsterLevel uses ResourceType and Level above)
inline constexpr const char* WorldType = "<WorldType>k__BackingField";
inline constexpr const char* PointOfInterest = "<PointOfInterest>k__BackingField";
inline constexpr const char* MonsterType = "<MonsterType>k__BackingField";
inline constexpr const char* IsTutorial = "<IsTutorial>k__BackingField";
inline constexpr const char* IsCompleted = "<IsCompleted>k__BackingField";
// PlayerBuildings, SmithyData
inline constexpr const char* SmithyData = "<SmithyData>k__BackingField";
inline constexpr const char* IsBuyed = "<IsBuyed>k__BackingField";
inline constexpr const char* CollectedCoins = "<CollectedCoins>k__BackingField";
// JsonDateTime
inline constexpr const char* Value = "value";
}  // namespace PlayerDataKeys

/// What reading a stored text gave.
struct PlayerDataReadResult {
    /// The record, or null when the text is not a record at all (not JSON, or not an object).
    std::unique_ptr<PlayerData> record;
    /// Why there is no record; empty when there is one.
    std::string error;
    /// Members read as missing because of their type, e.g.
    /// "<PlayerWorld>k__BackingField.<RobbersLevel>k__BackingField: expected integer, got string".
    std::vector<std::string> warnings;
    /// The warnings about members the game cannot take (the wrong type, an element of a list that
    /// is not an object): they read as missing and the next save drops them. The other warnings
    /// name gaps the game fills with its own defaults, such as a property missing from the stored
    /// list (it reads as level 1 and stays missing), which lose nothing.
    std::vector<std::string> lost;
};

class PlayerDataJson {
public:
    static OrderedJson ToJson(const PlayerData& record);
    /// The stored text: compact, one line.
    static std::string ToText(const PlayerData& record);
    /// A hash of everything the stored text would hold, made without allocating: two records
    /// with the same stored text have the same fingerprint (and different ones almost surely not).
    static std::uint64_t Fingerprint(const PlayerData& record);

    /// Reads a stored text (see the header comment for the rules).
    static PlayerDataReadResult Read(std::string_view text);
    /// Reads an already parsed object over `record` (which holds the defaults to keep).
    /// `lost` (optional) collects the warnings about members the game cannot take.
    static void ReadInto(const OrderedJson& root, PlayerData& record, std::vector<std::string>& warnings,
                         std::vector<std::string>* lost = nullptr);

    /// The name beside a stored number, for people reading a record: when `key` is the key of an
    /// enum member of the record, the name of the value `number` stands for ("Wolf_Head" for
    /// "<ResourceType>k__BackingField" 4), or "?" for a number the game has no value for; empty
    /// for every other key.
    static std::string EnumValueName(std::string_view key, std::int64_t number);
};

}  // namespace hunt
