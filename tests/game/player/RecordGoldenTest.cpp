// The stored text of the player record, byte for byte. Saves already on players' disks must read
// the same and save back the same whatever happens to the code that writes and reads them, so
// these texts were written by the game and are checked in as they came out: a change to a key, to
// the order of keys, to the form of a value or to a warning's wording shows here first.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/player/PlayerDataJson.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

// The ends of int, used where a stored number must be kept whole: 2147483647 and -2147483648 have
// to be written in full and read back without a warning, while one step beyond either of them is
// refused as out of range in the WrongMembers text further down.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

std::shared_ptr<TaskData> Offer(WorldType world, InterestType interest, MonsterType monster, bool tutorial) {
    return std::make_shared<TaskData>(world, interest, monster, tutorial);
}

// Built member by member (not through the taking of a task) so no channel fires and no draw of
// the run's generator decides a value.
std::shared_ptr<CurrencyTaskData> Taken(WorldType world, InterestType interest, MonsterType monster, bool tutorial,
                                        bool completed) {
    // The five stored members are all set below, so no default shows through in the expected text.
    // IsCompleted is assigned as a plain member, because SetCompletedTask would also set off the
    // dropping of finished tasks.
    auto task = std::make_shared<CurrencyTaskData>();
    task->WorldType = world;
    task->PointOfInterest = interest;
    task->MonsterType = monster;
    task->IsTutorial = tutorial;
    task->IsCompleted = completed;
    return task;
}

/// A new player, with the tutorial offer pinned instead of drawn.
PlayerData FreshRecord() {
    // A default record already has the three properties at level 1, music, sound and vibration on,
    // and one tutorial offer. Only that offer varies with the generator, so it is the one part
    // replaced here; the Fresh text shows it as world 5, interest 2, monster 0, tutorial true.
    PlayerData record;
    record.PlayerWorld.AvialableTasks = {Offer(WorldType::Tutorial, InterestType::Animals, MonsterType::Wolf, true)};
    return record;
}

/// Every member away from its default, several entries in every list.
PlayerData BusyRecord() {
    // The order of the assignments does not shape the text, which follows the stored order of
    // keys. A changed value, though, must be changed in the Busy text too.
    PlayerData record;
    record.PlayerInventory.inventoryItems = {InventoryItem(ResourceType::Coin, 130),
                                             InventoryItem(ResourceType::Demon_Head, 2),
                                             InventoryItem(ResourceType::Wolf_Head, 0)};
    // The constructor sets Count and Total to the same number, so Coin starts with 130 in both.
    // Raising Total to 412 makes the two differ, and a mix-up of the two keys would then show in
    // the text.
    record.PlayerInventory.inventoryItems[0].Total = 412;
    // Adds to a TotalPrice that starts at 0, so 55 is written. Demon_Head keeps its Total equal to
    // its Count, both 2.
    record.PlayerInventory.inventoryItems[1].AddPrice(55);
    // With Count 0 and Total 9, this shows that an item whose count is zero stays in the list and
    // is written like the others.
    record.PlayerInventory.inventoryItems[2].Total = 9;
    // The number is the level to reach, not a step to add: BagSize goes from 1 to 4 and is written
    // as 4, and AttackForce becomes 7. FindRange is left at 1. The entries keep the order 0, 1, 2
    // in the text although BagSize is upgraded first.
    record.PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::BagSize, 4);
    record.PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::AttackForce, 7);
    PlayerWorld& world = record.PlayerWorld;
    world.IsUsedTeleportToWitches = true;
    world.IsCompletedSelectTask = true;
    world.IsCompletedSellResources = true;
    // A finished task put in the list directly stays there, since nothing raises the channel that
    // makes a record drop it, and reading the text back must keep it too. The two tasks have
    // opposite IsCompleted values so that both forms are pinned, and their order, Level_04 before
    // Level_02, must survive the trip.
    world.PlayerTasks = {Taken(WorldType::Level_04, InterestType::Bodies, MonsterType::Cyclop, false, true),
                         Taken(WorldType::Level_02, InterestType::Cart, MonsterType::Wolf, false, false)};
    // Interest and monster are stored as 1 and 1, then 2 and 2, then 3 and 3. The worlds 1, 3, 2
    // are out of order, so a writer that sorted the list by world would be caught. Offers have no
    // IsCompleted key, unlike taken tasks.
    world.AvialableTasks = {Offer(WorldType::Level_01, InterestType::Chest, MonsterType::Demon, false),
                            Offer(WorldType::Level_03, InterestType::Animals, MonsterType::Deer, false),
                            Offer(WorldType::Level_02, InterestType::Bodies, MonsterType::Cyclop, false)};
    world.RobbersLevel = 2;
    // Built directly, so each entry starts at level 1 and not at the 2 that a first question
    // through GetResourceLevel would give. Wolf_Head, stored as 4, stands ahead of Cyclop_Head,
    // stored as 1, which shows that the list keeps its order and is not sorted.
    world.playerMonsterLevels = {PlayerMonsterLevel(ResourceType::Wolf_Head),
                                 PlayerMonsterLevel(ResourceType::Cyclop_Head)};
    // Adds 3 to the starting level 1, so Wolf_Head is written with level 4; unlike UpgradeProperty
    // above, this call takes a step and not a target.
    world.playerMonsterLevels[0].AddLevel(3);
    record.PlayerBuildings.SmithyData.IsBuyed = true;
    record.PlayerBuildings.SmithyData.CollectedCoins = 95;
    // Music, sound and vibration are on by default and CanTryRAteUs is true, so these are switched
    // off, while the flags that start false are switched on. A member that the writer or the
    // reader passed over would keep its default and fail the comparison.
    record.IsMusicOn = false;
    record.IsSoundOn = false;
    record.IsVibrationOn = false;
    record.IsRateUs = true;
    record.DateLastRateTry = JsonDateTime(133590384000000000);
    record.RateTries = 2;
    record.CanTryRAteUs = false;
    record.IsGDPRUsed = true;
    // The last digit matters: the number is above 2 to the 53rd, and doubles of this size lie 16
    // apart, so a trip through a double would lose the final 1. Times have to pass through as
    // 64-bit integers from text to record and back.
    record.TimeLastSession = JsonDateTime(133600000000000001);
    return record;
}

/// The ends of every number and enum, and lists left empty (the property list too, which the
/// reader points out).
PlayerData EdgeRecord() {
    PlayerData record;
    // Wolf_Head appears twice with different counts. Entries are written and read one by one
    // without merging, so both must come back. As the constructor copies Count into Total, the
    // values kIntMax, kIntMin and -1 each stand under both keys in the text.
    record.PlayerInventory.inventoryItems = {InventoryItem(ResourceType::Wolf_Head, kIntMax),
                                             InventoryItem(ResourceType::Coin, kIntMin),
                                             InventoryItem(ResourceType::Wolf_Head, -1)};
    // The price limits are crossed with the counts, the smallest price on the largest count and
    // the other way round, so a swap of the two members cannot go unseen. The third item keeps
    // price 0.
    record.PlayerInventory.inventoryItems[0].TotalPrice = kIntMin;
    record.PlayerInventory.inventoryItems[1].TotalPrice = kIntMax;
    // An empty stored list is kept empty and is not filled up with the three default entries. The
    // reader instead adds one warning for each property without an entry, and the record it
    // returns still has no entries.
    record.PlayerPropertiesValues.playerPropertyValues.clear();
    PlayerWorld& world = record.PlayerWorld;
    // Tutorial and Hub, stored as 5 and 0, are the two ends of the world enum, and Bodies and
    // Cyclop at 3 with Cart and Wolf at 0 are the ends of the other two. The reader accepts 0..5
    // and 0..3 with both ends included, so neither task gives a warning.
    world.PlayerTasks = {Taken(WorldType::Tutorial, InterestType::Bodies, MonsterType::Cyclop, true, false),
                         Taken(WorldType::Hub, InterestType::Cart, MonsterType::Wolf, false, true)};
    // Takes away the offer a new record starts with. The text must then hold an empty list and
    // read back as one, which is not the same as a damaged list, for which the reader falls back
    // to a tutorial offer.
    world.AvialableTasks.clear();
    world.RobbersLevel = kIntMin;
    world.playerMonsterLevels = {PlayerMonsterLevel(ResourceType::Coin), PlayerMonsterLevel(ResourceType::Wolf_Head)};
    // Levels are read as plain ints, with no narrower range such as the enum members have, so even
    // the ends of int must come back as written.
    world.playerMonsterLevels[0].Level = kIntMax;
    world.playerMonsterLevels[1].Level = kIntMin;
    record.PlayerBuildings.SmithyData.CollectedCoins = kIntMax;
    // A count below zero is stored as it is and not raised to 0, which would matter to the rating
    // prompt: it asks at 0 tries but not at -1.
    record.RateTries = -1;
    // The whole 64-bit range is allowed for a time, from -9223372036854775808 here up to
    // 9223372036854775807 in the next line. The smallest value has no positive counterpart, so a
    // reader that parsed the digits first and negated them afterwards would overflow.
    record.DateLastRateTry = JsonDateTime(std::numeric_limits<std::int64_t>::min());
    record.TimeLastSession = JsonDateTime(std::numeric_limits<std::int64_t>::max());
    return record;
}

// One row of the round trip: a record, the text it must be written as, and the warnings that text
// gives when read. A new stored member calls for a change in each expected text, and in BusyRecord
// if it is to leave its default there.
struct WrittenRecord {
    // Ends up in the test's name, so it must be unique among the rows and made of letters, digits
    // and underscores only.
    const char* name;
    // A function and not a finished record, since a default PlayerData draws from the run's
    // generator. It is called in the test body, after the fixture has set up, and not while the
    // rows are being registered.
    std::function<PlayerData()> make;
    const char* text;
    // Filled for Edges alone, whose empty property list yields three warnings in enum order:
    // AttackForce, FindRange, BagSize. The other two rows expect silence.
    std::vector<std::string> readBackWarnings;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside WrittenRecord.
// Without it a failing row would be described by a dump of the struct's bytes instead of its name.
void PrintTo(const WrittenRecord& c, std::ostream* out) { *out << c.name; }

class WrittenRecords : public test::PlayerRecordFixture, public ::testing::WithParamInterface<WrittenRecord> {};

TEST_P(WrittenRecords, WriteTheSameBytesAndReadBackEqual) {
    const WrittenRecord& c = GetParam();
    const PlayerData record = c.make();
    // Compared as whole strings, so a moved key fails just as a wrong value does, and so would an
    // added space or line break. Enums are written as their numbers, which means that reordering
    // an enum's values breaks this too.
    EXPECT_EQ(PlayerDataJson::ToText(record), c.text);

    // Reads the expected text and not the output just written, so the two directions are judged
    // apart: a mistake made alike in writing and reading cannot cancel itself out.
    const PlayerDataReadResult read = PlayerDataJson::Read(c.text);
    // A null record stands for a text that could not be read, with the reason in error. This has
    // to be an ASSERT because the next line dereferences the pointer.
    ASSERT_NE(read.record, nullptr) << read.error;
    // Records compare by content, tasks and offers included. The reader makes its own task
    // objects, so comparing their addresses would fail.
    EXPECT_EQ(*read.record, record);
    EXPECT_EQ(read.warnings, c.readBackWarnings);
}

// The texts are split into raw string pieces that the language joins with nothing between them, so
// a line break in the source adds no character to the expected bytes. One entry traced through
// Busy: the Demon_Head item becomes resource 3, count 2, total 2, price 55. The lambda at the end
// turns a row into its test name, such as
// PlayerRecord/WrittenRecords.WriteTheSameBytesAndReadBackEqual/Busy.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecord, WrittenRecords,
    ::testing::Values(
        WrittenRecord{
            "Fresh",
            FreshRecord,
            R"({"playerInventory":{"inventoryItems":[]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":1}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[],"AvialableTasks":[{"<WorldType>k__BackingField":5,)"
            R"("<PointOfInterest>k__BackingField":2,"<MonsterType>k__BackingField":0,)"
            R"("<IsTutorial>k__BackingField":true}],"<RobbersLevel>k__BackingField":0,"playerMonsterLevels":[]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":0}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":0,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})",
            {}},
        WrittenRecord{
            "Busy",
            BusyRecord,
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":130,)"
            R"("<Total>k__BackingField":412,"<TotalPrice>k__BackingField":0},{"<ResourceType>k__BackingField":3,)"
            R"("<Count>k__BackingField":2,"<Total>k__BackingField":2,"<TotalPrice>k__BackingField":55},)"
            R"({"<ResourceType>k__BackingField":4,"<Count>k__BackingField":0,"<Total>k__BackingField":9,)"
            R"("<TotalPrice>k__BackingField":0}]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":7},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":4}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":true,)"
            R"("<IsCompletedSelectTask>k__BackingField":true,"<IsCompletedSellResources>k__BackingField":true,)"
            R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":4,"<PointOfInterest>k__BackingField":3,)"
            R"("<MonsterType>k__BackingField":3,"<IsTutorial>k__BackingField":false,)"
            R"("<IsCompleted>k__BackingField":true},{"<WorldType>k__BackingField":2,)"
            R"("<PointOfInterest>k__BackingField":0,"<MonsterType>k__BackingField":0,)"
            R"("<IsTutorial>k__BackingField":false,"<IsCompleted>k__BackingField":false}],)"
            R"("AvialableTasks":[{"<WorldType>k__BackingField":1,"<PointOfInterest>k__BackingField":1,)"
            R"("<MonsterType>k__BackingField":1,"<IsTutorial>k__BackingField":false},{"<WorldType>k__BackingField":3,)"
            R"("<PointOfInterest>k__BackingField":2,"<MonsterType>k__BackingField":2,)"
            R"("<IsTutorial>k__BackingField":false},{"<WorldType>k__BackingField":2,)"
            R"("<PointOfInterest>k__BackingField":3,"<MonsterType>k__BackingField":3,)"
            R"("<IsTutorial>k__BackingField":false}],"<RobbersLevel>k__BackingField":2,)"
            R"("playerMonsterLevels":[{"<ResourceType>k__BackingField":4,"<Level>k__BackingField":4},)"
            R"({"<ResourceType>k__BackingField":1,"<Level>k__BackingField":1}]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":true,)"
            R"("<CollectedCoins>k__BackingField":95}},"isMusicOn":false,"isSoundOn":false,"isVibrationOn":false,)"
            R"("isRateUs":true,"dateLastRateTry":{"value":133590384000000000},"rateTries":2,"canTryRAteUs":false,)"
            R"("<IsGDPRUsed>k__BackingField":true,"timeLastSession":{"value":133600000000000001}})",
            {}},
        WrittenRecord{
            "Edges",
            EdgeRecord,
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":4,)"
            R"("<Count>k__BackingField":2147483647,"<Total>k__BackingField":2147483647,)"
            R"("<TotalPrice>k__BackingField":-2147483648},{"<ResourceType>k__BackingField":0,)"
            R"("<Count>k__BackingField":-2147483648,"<Total>k__BackingField":-2147483648,)"
            R"("<TotalPrice>k__BackingField":2147483647},{"<ResourceType>k__BackingField":4,)"
            R"("<Count>k__BackingField":-1,"<Total>k__BackingField":-1,"<TotalPrice>k__BackingField":0}]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":5,"<PointOfInterest>k__BackingField":3,)"
            R"("<MonsterType>k__BackingField":3,"<IsTutorial>k__BackingField":true,)"
            R"("<IsCompleted>k__BackingField":false},{"<WorldType>k__BackingField":0,)"
            R"("<PointOfInterest>k__BackingField":0,"<MonsterType>k__BackingField":0,)"
            R"("<IsTutorial>k__BackingField":false,"<IsCompleted>k__BackingField":true}],"AvialableTasks":[],)"
            R"("<RobbersLevel>k__BackingField":-2147483648,"playerMonsterLevels":[{"<ResourceType>k__BackingField":0,)"
            R"("<Level>k__BackingField":2147483647},{"<ResourceType>k__BackingField":4,)"
            R"("<Level>k__BackingField":-2147483648}]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":2147483647}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":-9223372036854775808},"rateTries":-1,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":9223372036854775807}})",
            {"<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for AttackForce, which reads as "
             "level 1",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for FindRange, which reads as "
             "level 1",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for BagSize, which reads as level "
             "1"}}),
    [](const ::testing::TestParamInfo<WrittenRecord>& p) { return p.param.name; });

// Texts the game did not write (older versions, hand edits, damage): what reading them warns
// about, and the text the record they read as saves to.
struct StoredText {
    const char* name;
    // Each of these is still valid JSON with an object at the root, so a record comes of it; what
    // varies is that members inside are absent, unknown or of the wrong kind.
    const char* text;
    // Listed in the order of the stored keys, each with the path from the root and, within a list,
    // the index, as in inventoryItems[1]. Properties without an entry are reported after the
    // entries themselves, so in WrongMembers they follow the warnings for playerPropertyValues[1].
    // A key that is absent or unknown gives no warning.
    std::vector<std::string> warnings;
    // Shows what became of the record: a refused or absent member holds a default, and keys the
    // game does not know are gone. The first item of WrongMembers, with 5, "3", 1.5 and
    // 2147483648, is saved with four zeros. Saving writes the full set of keys, so reading this
    // text again would not repeat the type warnings.
    const char* savedAs;
};

void PrintTo(const StoredText& c, std::ostream* out) { *out << c.name; }

// A suite of its own, since a row starts from a text rather than from a builder function. The
// shared fixture also seeds the generator, which the fallback offer in ListsWithAStrayElement
// depends on.
class StoredTexts : public test::PlayerRecordFixture, public ::testing::WithParamInterface<StoredText> {};

TEST_P(StoredTexts, ReadWithTheSameWarningsAndSaveTheSameBytes) {
    const StoredText& c = GetParam();
    // Nothing may draw from the run's generator between the fixture's setup and this call, or
    // ListsWithAStrayElement would get a fallback offer other than interest 3, monster 2.
    const PlayerDataReadResult read = PlayerDataJson::Read(c.text);
    ASSERT_NE(read.record, nullptr) << read.error;
    EXPECT_EQ(read.warnings, c.warnings);
    // Defaults differ by type. An unusable number in an inventory item becomes 0, while a task
    // without a usable world, interest or monster gets 1, 2 and 2, and a taken task without a
    // usable IsCompleted reads as completed. A property entry whose level is the boolean true is
    // saved with level 0, although a property with no entry at all counts as level 1.
    EXPECT_EQ(PlayerDataJson::ToText(*read.record), c.savedAs);
}

// In OlderAndNewerKeys 3.0 counts as the integer 3, and an item with Count 4 but no Total gets
// Total 0, not 4. In WrongMembers both property entries fall back to type 0, so BagSize is
// reported as having no entry although one entry holds that word. RecordsOfTheWrongType and
// PropertiesMissingFromTheList store an empty offer list, which keeps a drawn offer out of their
// saved texts. The latter also keeps both entries for property 1, with levels 6 and 2, unmerged.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecord, StoredTexts,
    ::testing::Values(
        // Keys missing at every level, keys the game does not know at every level, a taken task
        // without "IsCompleted", whole numbers written as 2.0.
        StoredText{
            "OlderAndNewerKeys",
            R"({"version":3,"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":3.0,)"
            R"("<Count>k__BackingField":4,"<Shiny>k__BackingField":true},{}]},)"
            R"("<PlayerWorld>k__BackingField":{"<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":2,)"
            R"("<MonsterType>k__BackingField":1},{"<IsCompleted>k__BackingField":false,"extra":[1]}],)"
            R"("AvialableTasks":[{"<IsTutorial>k__BackingField":true}],"<RobbersLevel>k__BackingField":5.0,)"
            R"("playerMonsterLevels":[{"<Level>k__BackingField":3}],"<Weather>k__BackingField":"rain"},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<CollectedCoins>k__BackingField":7},)"
            R"("<Mill>k__BackingField":{}},"isSoundOn":false,"dateLastRateTry":{},)"
            R"("timeLastSession":{"value":5,"kind":"utc"}})",
            {},
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":3,"<Count>k__BackingField":4,)"
            R"("<Total>k__BackingField":0,"<TotalPrice>k__BackingField":0},{"<ResourceType>k__BackingField":0,)"
            R"("<Count>k__BackingField":0,"<Total>k__BackingField":0,"<TotalPrice>k__BackingField":0}]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":1}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":2,"<PointOfInterest>k__BackingField":2,)"
            R"("<MonsterType>k__BackingField":1,"<IsTutorial>k__BackingField":false,)"
            R"("<IsCompleted>k__BackingField":true},{"<WorldType>k__BackingField":1,)"
            R"("<PointOfInterest>k__BackingField":2,"<MonsterType>k__BackingField":2,)"
            R"("<IsTutorial>k__BackingField":false,"<IsCompleted>k__BackingField":false}],)"
            R"("AvialableTasks":[{"<WorldType>k__BackingField":1,"<PointOfInterest>k__BackingField":2,)"
            R"("<MonsterType>k__BackingField":2,"<IsTutorial>k__BackingField":true}],"<RobbersLevel>k__BackingField":5,)"
            R"("playerMonsterLevels":[{"<ResourceType>k__BackingField":0,"<Level>k__BackingField":3}]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":7}},"isMusicOn":true,"isSoundOn":false,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":0,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":5}})"},
        // Every kind of wrong member: wrong JSON types at each depth, enums the game does not
        // have, fractions, numbers out of range, null.
        StoredText{
            "WrongMembers",
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":5,"<Count>k__BackingField":"3",)"
            R"("<Total>k__BackingField":1.5,"<TotalPrice>k__BackingField":2147483648},)"
            R"({"<ResourceType>k__BackingField":-1,"<Count>k__BackingField":null,"<TotalPrice>k__BackingField":-2147483649}]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{"<PlayerPropertyType>k__BackingField":3,)"
            R"("<Level>k__BackingField":true},{"<PlayerPropertyType>k__BackingField":"BagSize","<Level>k__BackingField":2}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":1,)"
            R"("<IsCompletedSelectTask>k__BackingField":"yes","<IsCompletedSellResources>k__BackingField":null,)"
            R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":6,"<PointOfInterest>k__BackingField":4,)"
            R"("<MonsterType>k__BackingField":4,"<IsTutorial>k__BackingField":0,"<IsCompleted>k__BackingField":"no"}],)"
            R"("AvialableTasks":[{"<WorldType>k__BackingField":1e300,"<PointOfInterest>k__BackingField":-1,)"
            R"("<MonsterType>k__BackingField":2.5}],"<RobbersLevel>k__BackingField":[],"playerMonsterLevels":{}},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":[true]},)"
            R"("isMusicOn":"false","isVibrationOn":{},"isRateUs":0,"dateLastRateTry":133590384000000000,)"
            R"("rateTries":4294967296,"canTryRAteUs":null,"<IsGDPRUsed>k__BackingField":[],)"
            R"("timeLastSession":{"value":9223372036854775808}})",
            {"playerInventory.inventoryItems[0].<ResourceType>k__BackingField: expected integer 0..4, got out-of-range "
             "number 5",
             "playerInventory.inventoryItems[0].<Count>k__BackingField: expected integer, got string",
             "playerInventory.inventoryItems[0].<Total>k__BackingField: expected integer, got number 1.5",
             "playerInventory.inventoryItems[0].<TotalPrice>k__BackingField: expected integer, got out-of-range number "
             "2147483648",
             "playerInventory.inventoryItems[1].<ResourceType>k__BackingField: expected integer 0..4, got out-of-range "
             "number -1",
             "playerInventory.inventoryItems[1].<Count>k__BackingField: expected integer, got null",
             "playerInventory.inventoryItems[1].<TotalPrice>k__BackingField: expected integer, got out-of-range number "
             "-2147483649",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues[0].<PlayerPropertyType>k__BackingField: "
             "expected integer 0..2, got out-of-range number 3",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues[0].<Level>k__BackingField: expected "
             "integer, got boolean",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues[1].<PlayerPropertyType>k__BackingField: "
             "expected integer 0..2, got string",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for FindRange, which reads as "
             "level 1",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for BagSize, which reads as level "
             "1",
             "<PlayerWorld>k__BackingField.<IsUsedTeleportToWitches>k__BackingField: expected boolean, got number",
             "<PlayerWorld>k__BackingField.<IsCompletedSelectTask>k__BackingField: expected boolean, got string",
             "<PlayerWorld>k__BackingField.<IsCompletedSellResources>k__BackingField: expected boolean, got null",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField[0].<WorldType>k__BackingField: expected "
             "integer 0..5, got out-of-range number 6",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField[0].<PointOfInterest>k__BackingField: expected "
             "integer 0..3, got out-of-range number 4",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField[0].<MonsterType>k__BackingField: expected "
             "integer 0..3, got out-of-range number 4",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField[0].<IsTutorial>k__BackingField: expected "
             "boolean, got number",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField[0].<IsCompleted>k__BackingField: expected "
             "boolean, got string",
             "<PlayerWorld>k__BackingField.AvialableTasks[0].<WorldType>k__BackingField: expected integer 0..5, got "
             "out-of-range number 1e+300",
             "<PlayerWorld>k__BackingField.AvialableTasks[0].<PointOfInterest>k__BackingField: expected integer 0..3, "
             "got out-of-range number -1",
             "<PlayerWorld>k__BackingField.AvialableTasks[0].<MonsterType>k__BackingField: expected integer 0..3, got "
             "number 2.5",
             "<PlayerWorld>k__BackingField.<RobbersLevel>k__BackingField: expected integer, got array",
             "<PlayerWorld>k__BackingField.playerMonsterLevels: expected list, got object",
             "<PlayerBuildings>k__BackingField.<SmithyData>k__BackingField: expected object, got array",
             "isMusicOn: expected boolean, got string",
             "isVibrationOn: expected boolean, got object",
             "isRateUs: expected boolean, got number",
             "dateLastRateTry: expected object, got number",
             "rateTries: expected integer, got out-of-range number 4294967296",
             "canTryRAteUs: expected boolean, got null",
             "<IsGDPRUsed>k__BackingField: expected boolean, got array",
             "timeLastSession.value: expected integer, got out-of-range number 9223372036854775808"},
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":0,)"
            R"("<Total>k__BackingField":0,"<TotalPrice>k__BackingField":0},{"<ResourceType>k__BackingField":0,)"
            R"("<Count>k__BackingField":0,"<Total>k__BackingField":0,"<TotalPrice>k__BackingField":0}]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":0},)"
            R"({"<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":2}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":1,"<PointOfInterest>k__BackingField":2,)"
            R"("<MonsterType>k__BackingField":2,"<IsTutorial>k__BackingField":false,)"
            R"("<IsCompleted>k__BackingField":true}],"AvialableTasks":[{"<WorldType>k__BackingField":1,)"
            R"("<PointOfInterest>k__BackingField":2,"<MonsterType>k__BackingField":2,)"
            R"("<IsTutorial>k__BackingField":false}],"<RobbersLevel>k__BackingField":0,"playerMonsterLevels":[]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":0}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":0,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})"},
        // A list with an element that is not an object reads as missing whole, at any depth. The
        // offers fall back to the new player's tutorial offer, drawn from the fixture's seed.
        StoredText{
            "ListsWithAStrayElement",
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":9},3]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[null]},)"
            R"("<PlayerWorld>k__BackingField":{"<PlayerTasks>k__BackingField":[[],{}],)"
            R"("AvialableTasks":[{"<WorldType>k__BackingField":3},"Level_02"],)"
            R"("playerMonsterLevels":[{"<ResourceType>k__BackingField":4,"<Level>k__BackingField":6},false]}})",
            {"playerInventory.inventoryItems: expected list of objects, got number at [1]",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: expected list of objects, got null at [0]",
             "<PlayerWorld>k__BackingField.<PlayerTasks>k__BackingField: expected list of objects, got array at [0]",
             "<PlayerWorld>k__BackingField.AvialableTasks: expected list of objects, got string at [1]",
             "<PlayerWorld>k__BackingField.playerMonsterLevels: expected list of objects, got boolean at [1]"},
            R"({"playerInventory":{"inventoryItems":[]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":1}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[],"AvialableTasks":[{"<WorldType>k__BackingField":5,)"
            R"("<PointOfInterest>k__BackingField":3,"<MonsterType>k__BackingField":2,)"
            R"("<IsTutorial>k__BackingField":true}],"<RobbersLevel>k__BackingField":0,"playerMonsterLevels":[]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":0}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":0,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})"},
        // The nested records as something else entirely; the root's own members still read.
        StoredText{
            "RecordsOfTheWrongType",
            R"({"playerInventory":[],"<PlayerPropertiesValues>k__BackingField":"levels",)"
            R"("<PlayerWorld>k__BackingField":{"AvialableTasks":[]},"<PlayerBuildings>k__BackingField":7,)"
            R"("dateLastRateTry":[1],"timeLastSession":null,"rateTries":3})",
            {"playerInventory: expected object, got array",
             "<PlayerPropertiesValues>k__BackingField: expected object, got string",
             "<PlayerBuildings>k__BackingField: expected object, got number",
             "dateLastRateTry: expected object, got array", "timeLastSession: expected object, got null"},
            R"({"playerInventory":{"inventoryItems":[]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
            R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":1}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[],"AvialableTasks":[],"<RobbersLevel>k__BackingField":0,)"
            R"("playerMonsterLevels":[]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":0}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":3,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})"},
        // A stored property list that lacks properties: read as it is, each gap pointed out.
        StoredText{
            "PropertiesMissingFromTheList",
            R"({"<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{"<PlayerPropertyType>k__BackingField":1,)"
            R"("<Level>k__BackingField":6},{"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":2}]},)"
            R"("<PlayerWorld>k__BackingField":{"AvialableTasks":[]}})",
            {"<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for AttackForce, which reads as "
             "level 1",
             "<PlayerPropertiesValues>k__BackingField.playerPropertyValues: no entry for BagSize, which reads as level "
             "1"},
            R"({"playerInventory":{"inventoryItems":[]},)"
            R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{)"
            R"("<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":6},)"
            R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":2}]},)"
            R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
            R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
            R"("<PlayerTasks>k__BackingField":[],"AvialableTasks":[],"<RobbersLevel>k__BackingField":0,)"
            R"("playerMonsterLevels":[]},)"
            R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
            R"("<CollectedCoins>k__BackingField":0}},"isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,)"
            R"("isRateUs":false,"dateLastRateTry":{"value":0},"rateTries":0,"canTryRAteUs":true,)"
            R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})"}),
    [](const ::testing::TestParamInfo<StoredText>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
