/*
 * Drives PlayerStorage over an in-memory preferences store and checks the loaded record, the log
 * and the saved data. With no stored record, a load makes a new player and wipes the store; a
 * readable record is laid over the defaults member by member; an unreadable text is kept under a
 * backup key before a new player starts. SavePlayer needs a record in place, normally from
 * LoadPlayer. A later run is imitated by building a second store from savedData(), so changes
 * still pending don't carry over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The key the record is stored under. The backup keys of unreadable texts are this key with a
// suffix, so the tests below build those from it too.
constexpr const char* kKey = "_playerSave_template";
// 2024-05-01 12:00:00 UTC
const Clock::time_point kNow = Clock::time_point(std::chrono::seconds(1714564800));

// The stored form of a new player whose tutorial task is a Chest / Cyclop hunt, created at kNow:
// written out by hand, so a change to any key, its order or a value's form shows here.
constexpr const char* kFreshRecordText =
    R"({"playerInventory":{"inventoryItems":[]},)"
    R"("<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[)"
    R"({"<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":1},)"
    R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":1},)"
    R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":1}]},)"
    R"("<PlayerWorld>k__BackingField":{"<IsUsedTeleportToWitches>k__BackingField":false,)"
    R"("<IsCompletedSelectTask>k__BackingField":false,"<IsCompletedSellResources>k__BackingField":false,)"
    R"("<PlayerTasks>k__BackingField":[],"AvialableTasks":[{"<WorldType>k__BackingField":5,)"
    R"("<PointOfInterest>k__BackingField":1,"<MonsterType>k__BackingField":3,"<IsTutorial>k__BackingField":true}],)"
    R"("<RobbersLevel>k__BackingField":0,"playerMonsterLevels":[]},)"
    R"("<PlayerBuildings>k__BackingField":{"<SmithyData>k__BackingField":{"<IsBuyed>k__BackingField":false,)"
    R"("<CollectedCoins>k__BackingField":0}},)"
    R"("isMusicOn":true,"isSoundOn":true,"isVibrationOn":true,"isRateUs":false,)"
    R"("dateLastRateTry":{"value":133590384000000000},"rateTries":0,"canTryRAteUs":true,)"
    R"("<IsGDPRUsed>k__BackingField":false,"timeLastSession":{"value":0}})";

class PlayerStorageTest : public test::PlayerRecordFixture {
protected:
    // The channels are static and outlive each test, while the handlers subscribed here capture
    // local counters by reference. Removing them by owner keeps a later raise from calling into a
    // finished test, even when an assertion ended the test early.
    void TearDown() override {
        PlayerStorage::ClearedGameDataAction.UnsubscribeAll(this);
        PlayerWorld::AddedPlayerTaskAction.UnsubscribeAll(this);
        test::PlayerRecordFixture::TearDown();
    }

    /// A storage over `store` with the clock fixed at kNow.
    static std::unique_ptr<PlayerStorage> StorageOver(PrefsStore& store) {
        auto storage = std::make_unique<PlayerStorage>(store);
        // The clock has to be replaced before LoadPlayer runs, because a new player's rate time
        // and the name of a backup key are both taken from it.
        storage->utcNow = [] { return kNow; };
        return storage;
    }

    /// What a later run reads after `store` was left as it is now (saved data only).
    static std::string LoadAndSaveAgain(const MemoryPrefsStore& store) {
        // Only savedData() is copied, so anything set but not yet saved is lost here, as it would
        // be on a restart.
        MemoryPrefsStore restarted(store.savedData());
        auto storage = StorageOver(restarted);
        storage->LoadPlayer();
        storage->SavePlayer();
        // at() throws if the save wrote no record, so a failed save can't pass as an empty text.
        return restarted.savedData().at(kKey);
    }

    /// A record with every member away from its default.
    static PlayerData BusyRecord() {
        // Values equal to the defaults would hide a member that is skipped on writing or reading,
        // since the loaded record would hold the same value anyway. A new stored member should be
        // given a non-default value here as well.
        PlayerData record;
        record.PlayerInventory.AddResource(ResourceType::Coin, 137);
        record.PlayerInventory.AddResource(ResourceType::Demon_Head, 2);
        record.PlayerInventory.GetInventoryItem(ResourceType::Demon_Head)->AddPrice(55);
        // Leaves 130 coins with a Total of 137, so that swapping or merging the two numbers in the
        // stored form would show up in the comparison.
        record.PlayerInventory.DropResource(ResourceType::Coin, 7);
        record.PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::BagSize, 4);
        record.PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::AttackForce, 7);
        // A reference, so the changes below land in the record and not in a copy.
        PlayerWorld& world = record.PlayerWorld;
        world.SetCompletedSelectTask();
        world.SetCompletedTeleportTask();
        world.AddPlayerTask(WorldType::Level_04, InterestType::Bodies, MonsterType::Cyclop);
        world.AddPlayerTask(WorldType::Level_02, InterestType::Cart, MonsterType::Wolf);
        world.CheckAvialableTasks(4);
        world.AddRobbersLevel();
        world.AddRobbersLevel();
        world.AddMonsterLevel(ResourceType::Wolf_Head);
        world.GetResourceLevel(ResourceType::Cyclop_Head);
        record.PlayerBuildings.SmithyData.AddCollectedCoins(95);
        record.SetMusicStatus(false);
        record.SetVibrationStatus(false);
        record.IsRateUs = true;
        record.RateTries = 2;
        record.CanTryRAteUs = false;
        record.IsGDPRUsed = true;
        record.DateLastRateTry = JsonDateTime(kNow);
        // The largest 64-bit value. A reader or writer that went through a double would round it
        // to 9223372036854775808 and fail the round trip.
        record.TimeLastSession = JsonDateTime(std::numeric_limits<std::int64_t>::max());
        return record;
    }
};

// ---------------------------------------------------------------- first start

TEST_F(PlayerStorageTest, FirstStartMakesANewPlayerAndWipesTheWholeStore) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{"publisher.consent", "yes"}, {"other", "1"}});
    auto storage = StorageOver(store);
    int cleared = 0;
    // Subscribed before the load, because the channel is raised during LoadPlayer and a later
    // listener would miss it.
    PlayerStorage::ClearedGameDataAction.Subscribe(this, [&] { ++cleared; });
    EXPECT_EQ(storage->ConcretePlayerData, nullptr);
    storage->LoadPlayer();

    ASSERT_NE(storage->ConcretePlayerData, nullptr);
    const PlayerData& record = *storage->ConcretePlayerData;
    EXPECT_TRUE(record.PlayerInventory.inventoryItems.empty());
    // The three properties start at level 1 in a fixed order, which the stored text also depends
    // on.
    ASSERT_EQ(record.PlayerPropertiesValues.playerPropertyValues.size(), 3u);
    EXPECT_EQ(record.PlayerPropertiesValues.playerPropertyValues[0],
              PlayerPropertyValue(PlayerPropertyType::AttackForce, 1));
    EXPECT_EQ(record.PlayerPropertiesValues.playerPropertyValues[1],
              PlayerPropertyValue(PlayerPropertyType::FindRange, 1));
    EXPECT_EQ(record.PlayerPropertiesValues.playerPropertyValues[2],
              PlayerPropertyValue(PlayerPropertyType::BagSize, 1));
    ASSERT_EQ(record.PlayerWorld.AvialableTasks.size(), 1u);
    EXPECT_TRUE(record.PlayerWorld.AvialableTasks[0]->IsTutorial);
    EXPECT_EQ(record.PlayerWorld.AvialableTasks[0]->WorldType, WorldType::Tutorial);
    EXPECT_TRUE(record.PlayerWorld.PlayerTasks.empty());
    EXPECT_TRUE(record.IsMusicOn && record.IsSoundOn && record.IsVibrationOn);
    EXPECT_EQ(record.RateTries, 0);
    EXPECT_TRUE(record.CanTryRAteUs);
    // A first start dates the last rate try to now. A stored record without that date reads as 0
    // instead, so this value also tells which route the load took.
    EXPECT_EQ(record.DateLastRateTry, JsonDateTime(kNow));
    EXPECT_EQ(cleared, 1);

    // Other keys are gone, and stay gone once the first save lands.
    EXPECT_FALSE(store.HasKey("other"));
    // The wipe reaches the saved data together with this save, after which the record key is the
    // only one left.
    ASSERT_TRUE(storage->SavePlayer());
    EXPECT_EQ(store.savedData().size(), 1u);
    EXPECT_EQ(store.savedData().count(kKey), 1u);
    // The record's own listener goes with it.
    storage.reset();
    // The test's own listener must go before the check, otherwise it would be reported as one the
    // record left behind.
    PlayerStorage::ClearedGameDataAction.UnsubscribeAll(this);
    test::ExpectNoListenersLeft();
}

TEST_F(PlayerStorageTest, AStoredEmptyTextCountsAsAFirstStart) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, ""}, {"other", "1"}});
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    ASSERT_NE(storage->ConcretePlayerData, nullptr);
    // The rate time at kNow and the loss of the other key are the two marks of a first start, and
    // the empty error log shows that the text wasn't treated as unreadable.
    EXPECT_EQ(storage->ConcretePlayerData->DateLastRateTry, JsonDateTime(kNow));
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(PlayerStorageTest, TheStoredTextIsExactlyTheFormat) {
    MemoryPrefsStore store;
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    // The expected text fixes the tutorial offer at point of interest 1 and monster 3, so both are
    // set by hand here. The remaining members keep what the load gave them, and the fixed clock
    // supplies the date 133590384000000000.
    TaskData& tutorial = *storage->ConcretePlayerData->PlayerWorld.AvialableTasks[0];
    tutorial.PointOfInterest = InterestType::Chest;
    tutorial.MonsterType = MonsterType::Cyclop;
    ASSERT_TRUE(storage->SavePlayer());
    EXPECT_EQ(store.savedData().at(kKey), kFreshRecordText);
}

// ---------------------------------------------------------------- saving

TEST_F(PlayerStorageTest, SavingIsOneSetAndOneDurableSave) {
    MemoryPrefsStore store;
    auto storage = StorageOver(store);
    // There is no record before the first load. Refusing the save keeps an early save point from
    // touching whatever is already stored.
    EXPECT_FALSE(storage->SavePlayer()) << "nothing to save before loading";
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_FALSE(store.hasPendingChanges());

    storage->LoadPlayer();
    ASSERT_TRUE(storage->SavePlayer());
    EXPECT_EQ(store.saveCount(), 1);
    // Nothing may be left waiting after a successful save: the text is set and made durable in the
    // same call.
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(store.savedData().at(kKey), PlayerDataJson::ToText(*storage->ConcretePlayerData));
}

TEST_F(PlayerStorageTest, AFailedSaveIsReportedAndRetriedByTheNextOne) {
    MemoryPrefsStore store;
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    store.failSaves = true;
    EXPECT_FALSE(storage->SavePlayer());
    // The failure is both returned and logged once, so a caller that ignores the result still
    // leaves a trace.
    ASSERT_EQ(Logged(LogLevel::Error).size(), 1u);
    EXPECT_NE(Logged(LogLevel::Error)[0].find("not saved"), std::string::npos);
    store.failSaves = false;
    // The record stays in memory after a failed save, so the next call can write it whole without
    // loading again.
    EXPECT_TRUE(storage->SavePlayer());
    EXPECT_EQ(store.savedData().count(kKey), 1u);
}

// ---------------------------------------------------------------- round trip

TEST_F(PlayerStorageTest, ARecordComesBackEqualAndSavesToTheSameBytes) {
    MemoryPrefsStore store;
    auto storage = StorageOver(store);
    // The record is put in place directly, without LoadPlayer, so no first-start defaults are
    // mixed into it.
    storage->ConcretePlayerData = std::make_unique<PlayerData>(BusyRecord());
    ASSERT_TRUE(storage->SavePlayer());
    const std::string text = store.savedData().at(kKey);

    MemoryPrefsStore restarted(store.savedData());
    auto again = StorageOver(restarted);
    int taskRaises = 0;
    // Building the busy record adds tasks through the world's own methods, so the counter is
    // subscribed only after that. What it counts can then come only from the load.
    PlayerWorld::AddedPlayerTaskAction.Subscribe(this, [&] { ++taskRaises; });
    again->LoadPlayer();
    EXPECT_EQ(taskRaises, 0) << "reading a record raises no channel";
    ASSERT_NE(again->ConcretePlayerData, nullptr);
    EXPECT_EQ(*again->ConcretePlayerData, *storage->ConcretePlayerData);
    // A stored record written by this same code must be read without a single complaint; a warning
    // here would mean that the writer and the reader disagree about a member.
    EXPECT_TRUE(Logged(LogLevel::Warning).empty()) << Join(Logged(LogLevel::Warning));

    // Equality of the records could miss a member that the comparison leaves out. Comparing the
    // text after another load and save covers that case.
    EXPECT_EQ(LoadAndSaveAgain(store), text);
    EXPECT_NE(text.find(R"("isMusicOn":false)"), std::string::npos);
    EXPECT_NE(text.find(R"("timeLastSession":{"value":9223372036854775807})"), std::string::npos);
    // The stored form is compact: no member of this record holds a space, so one found here would
    // come from formatting.
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST_F(PlayerStorageTest, LoadingAStoredRecordKeepsTheRestOfTheStore) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, kFreshRecordText}, {"other", "1"}});
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    // The wipe belongs to a first start only. With a record present, keys owned by others have to
    // survive the load.
    EXPECT_TRUE(store.HasKey("other"));
    // The stored date is kept as it is; the clock isn't consulted for an existing player.
    EXPECT_EQ(storage->ConcretePlayerData->DateLastRateTry.value, 133590384000000000);
}

// ---------------------------------------------------------------- older and odd records

TEST_F(PlayerStorageTest, MissingKeysKeepTheirDefaults) {
    // An older record: no monster levels, no offers, no settings, a task without IsCompleted.
    MemoryPrefsStore store(
        MemoryPrefsStore::Data{{kKey, R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":0,)"
                                      R"("<Count>k__BackingField":40}]},)"
                                      R"("<PlayerWorld>k__BackingField":{"<RobbersLevel>k__BackingField":3,)"
                                      R"("<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":2},)"
                                      R"({"<WorldType>k__BackingField":3,"<IsCompleted>k__BackingField":false}]}})"}});
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    const PlayerData& record = *storage->ConcretePlayerData;

    ASSERT_EQ(record.PlayerInventory.inventoryItems.size(), 1u);
    EXPECT_EQ(record.PlayerInventory.inventoryItems[0].Count, 40);
    // Total isn't derived from Count when its key is missing: the entry holds 40 coins and a Total
    // of 0.
    EXPECT_EQ(record.PlayerInventory.inventoryItems[0].Total, 0);
    // The whole property block is absent, which quietly gives the default levels. A list that is
    // present but lacks one property gives a warning instead.
    EXPECT_EQ(record.PlayerPropertiesValues, PlayerPropertiesValues());
    EXPECT_EQ(record.PlayerWorld.RobbersLevel, 3);
    EXPECT_TRUE(record.PlayerWorld.playerMonsterLevels.empty());
    ASSERT_EQ(record.PlayerWorld.AvialableTasks.size(), 1u);
    EXPECT_TRUE(record.PlayerWorld.AvialableTasks[0]->IsTutorial) << "no stored offers: the default tutorial offer";
    ASSERT_EQ(record.PlayerWorld.PlayerTasks.size(), 2u);
    EXPECT_TRUE(record.PlayerWorld.PlayerTasks[0]->IsCompleted) << "a task without IsCompleted counts as finished";
    EXPECT_EQ(record.PlayerWorld.PlayerTasks[0]->PointOfInterest, InterestType::Animals);
    EXPECT_EQ(record.PlayerWorld.PlayerTasks[0]->MonsterType, MonsterType::Deer);
    EXPECT_FALSE(record.PlayerWorld.PlayerTasks[1]->IsCompleted);
    // The first task reads as finished, so the current one is the second, with world type 3. If a
    // missing IsCompleted were read as false, the first task would be picked here.
    EXPECT_EQ(record.PlayerWorld.GetCurrencyTaskData()->WorldType, WorldType::Level_03);
    EXPECT_TRUE(record.IsMusicOn && record.IsSoundOn && record.IsVibrationOn);
    EXPECT_TRUE(record.CanTryRAteUs);
    EXPECT_EQ(record.DateLastRateTry.value, 0) << "only a first start sets the rate time";
    EXPECT_TRUE(Logged(LogLevel::Warning).empty()) << Join(Logged(LogLevel::Warning));
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(PlayerStorageTest, AStoredListReplacesTheDefaultWholeAndUnknownKeysAreIgnored) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{
        {kKey, R"({"futureFeature":{"x":[1,2]},"<PlayerWorld>k__BackingField":{"AvialableTasks":[],)"
               R"("somethingNew":true},"<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[)"
               R"({"<PlayerPropertyType>k__BackingField":2,"<Level>k__BackingField":3},)"
               R"({"<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":5},)"
               R"({"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":2}]}})"}});
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    const PlayerData& record = *storage->ConcretePlayerData;
    // A stored empty list is an answer in itself and removes the default tutorial offer. Only a
    // missing key keeps that offer.
    EXPECT_TRUE(record.PlayerWorld.AvialableTasks.empty());
    const auto& values = record.PlayerPropertiesValues.playerPropertyValues;
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], PlayerPropertyValue(PlayerPropertyType::BagSize, 3)) << "the stored order is kept";
    // The level is found by property type and not by position: AttackForce sits second in this
    // list and still gives 5.
    EXPECT_EQ(record.PlayerPropertiesValues.GetPropertyLevel(PlayerPropertyType::AttackForce), 5);
    EXPECT_TRUE(Logged(LogLevel::Warning).empty()) << Join(Logged(LogLevel::Warning));
    // Unknown keys do not survive a save: the stored form holds exactly the record's keys.
    storage->SavePlayer();
    EXPECT_EQ(store.savedData().at(kKey).find("futureFeature"), std::string::npos);
}

// One stored text with a single wrong member, together with what must still be read from it. To
// cover another kind of error, add a value to the suite below.
struct WrongTypeCase {
    // Becomes part of the test name, so it has to be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // A part of the expected warning, in most cases the path to the member followed by the
    // expected type.
    const char* warningMentions;
    std::function<void(const PlayerData&)> check;
};

// Deriving from the storage fixture gives the parameterized tests the same fixed clock, log
// capture and channel clean-up.
class WrongTypes : public PlayerStorageTest, public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(WrongTypes, AMemberOfTheWrongTypeReadsAsMissingWithAWarning) {
    const WrongTypeCase& c = GetParam();
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, c.text}, {"other", "1"}});
    auto storage = StorageOver(store);
    storage->LoadPlayer();
    ASSERT_NE(storage->ConcretePlayerData, nullptr);
    // An ASSERT inside a check leaves only that lambda, so the log and store checks below still
    // run and report.
    c.check(*storage->ConcretePlayerData);
    const auto warnings = Logged(LogLevel::Warning);
    // Exactly one warning: a second would mean the error spread to other members. For IntTooLarge
    // the log is the only evidence, since 4294967296 is 2^32 and cutting it to 32 bits would give
    // 0, the same as the default.
    ASSERT_EQ(warnings.size(), 1u) << Join(warnings);
    EXPECT_NE(warnings[0].find(c.warningMentions), std::string::npos) << warnings[0];
    EXPECT_TRUE(Logged(LogLevel::Error).empty()) << "still a record, not an unreadable text";
    // The other key shows that a record with a wrong member isn't taken for a first start, which
    // would have wiped the store.
    EXPECT_TRUE(store.HasKey("other"));
}

INSTANTIATE_TEST_SUITE_P(
    PlayerStorage, WrongTypes,
    ::testing::Values(
        WrongTypeCase{"BoolAsNumber", R"({"isMusicOn":0,"isSoundOn":false})", "isMusicOn: expected boolean",
                      [](const PlayerData& r) {
                          // The default is true, so a reader that turned the number 0 into false
                          // would fail here.
                          EXPECT_TRUE(r.IsMusicOn);
                          EXPECT_FALSE(r.IsSoundOn) << "the members beside it still read";
                      }},
        WrongTypeCase{
            "NestedIntAsText",
            R"({"<PlayerWorld>k__BackingField":{"<RobbersLevel>k__BackingField":"7","<IsCompletedSelectTask>k__BackingField":true}})",
            "<PlayerWorld>k__BackingField.<RobbersLevel>k__BackingField: expected integer",
            [](const PlayerData& r) {
                // The text "7" isn't converted to a number; the member keeps its default of 0, and
                // the flag beside it in the same object is still read.
                EXPECT_EQ(r.PlayerWorld.RobbersLevel, 0);
                EXPECT_TRUE(r.PlayerWorld.IsCompletedSelectTask);
            }},
        WrongTypeCase{"RecordAsList", R"({"<PlayerBuildings>k__BackingField":[],"rateTries":2})",
                      "<PlayerBuildings>k__BackingField: expected object",
                      [](const PlayerData& r) {
                          // A list where an object is expected leaves the whole nested record at
                          // its defaults, while members outside it are read as usual.
                          EXPECT_FALSE(r.PlayerBuildings.SmithyData.IsBuyed);
                          EXPECT_EQ(r.RateTries, 2);
                      }},
        WrongTypeCase{"ListAsRecord", R"({"playerInventory":{"inventoryItems":{}}})",
                      "playerInventory.inventoryItems: expected list",
                      [](const PlayerData& r) { EXPECT_TRUE(r.PlayerInventory.inventoryItems.empty()); }},
        WrongTypeCase{
            "ListElementNotARecord",
            R"({"<PlayerWorld>k__BackingField":{"playerMonsterLevels":[{"<ResourceType>k__BackingField":4,"<Level>k__BackingField":6},5]}})",
            "playerMonsterLevels: expected list of objects, got number at [1]",
            [](const PlayerData& r) { EXPECT_TRUE(r.PlayerWorld.playerMonsterLevels.empty()); }},
        WrongTypeCase{
            "FieldInsideAListElement",
            R"({"<PlayerWorld>k__BackingField":{"AvialableTasks":[{"<WorldType>k__BackingField":3},{"<WorldType>k__BackingField":true}]}})",
            "<PlayerWorld>k__BackingField.AvialableTasks[1].<WorldType>k__BackingField: expected integer",
            [](const PlayerData& r) {
                // A wrong field costs only that field, so the second offer keeps its place in the
                // list with the default world. An element that isn't an object at all, as in the
                // case before, discards the whole list.
                ASSERT_EQ(r.PlayerWorld.AvialableTasks.size(), 2u);
                EXPECT_EQ(r.PlayerWorld.AvialableTasks[0]->WorldType, WorldType::Level_03);
                EXPECT_EQ(r.PlayerWorld.AvialableTasks[1]->WorldType, WorldType::Level_01);
            }},
        WrongTypeCase{
            "EnumOutOfRange",
            R"({"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":9,"<Count>k__BackingField":3}]}})",
            "inventoryItems[0].<ResourceType>k__BackingField: expected integer 0..4",
            [](const PlayerData& r) {
                ASSERT_EQ(r.PlayerInventory.inventoryItems.size(), 1u);
                // 9 is outside 0..4, so the type falls back to Coin, but the entry stays and keeps
                // its count of 3.
                EXPECT_EQ(r.PlayerInventory.inventoryItems[0].ResourceType, ResourceType::Coin);
                EXPECT_EQ(r.PlayerInventory.inventoryItems[0].Count, 3);
            }},
        WrongTypeCase{"DateAsText", R"({"dateLastRateTry":{"value":"yesterday"}})",
                      "dateLastRateTry.value: expected integer",
                      [](const PlayerData& r) { EXPECT_EQ(r.DateLastRateTry.value, 0); }},
        WrongTypeCase{"IntTooLarge", R"({"rateTries":4294967296})", "rateTries",
                      [](const PlayerData& r) { EXPECT_EQ(r.RateTries, 0); }},
        WrongTypeCase{
            "PropertyMissingFromTheList",
            R"({"<PlayerPropertiesValues>k__BackingField":{"playerPropertyValues":[{"<PlayerPropertyType>k__BackingField":0,"<Level>k__BackingField":2},{"<PlayerPropertyType>k__BackingField":1,"<Level>k__BackingField":2}]}})",
            "no entry for BagSize",
            [](const PlayerData& r) {
                // The two listed properties have level 2, so a 1 here can only be the default
                // filled in for the missing one.
                EXPECT_EQ(r.PlayerPropertiesValues.GetPropertyLevel(PlayerPropertyType::BagSize), 1);
            }}),
    [](const ::testing::TestParamInfo<WrongTypeCase>& p) { return p.param.name; });

// ---------------------------------------------------------------- unreadable text

class UnreadableText : public PlayerStorageTest, public ::testing::WithParamInterface<const char*> {};

// A text counts as unreadable when it isn't complete JSON, and also when it parses but its top
// level isn't an object, as with "[]", "42" or "null".
TEST_P(UnreadableText, IsKeptAsideAndTheGameStartsANewPlayer) {
    const std::string broken = GetParam();
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, broken}, {"other", "1"}});
    auto storage = StorageOver(store);
    int cleared = 0;
    PlayerStorage::ClearedGameDataAction.Subscribe(this, [&] { ++cleared; });

    storage->LoadPlayer();

    ASSERT_NE(storage->ConcretePlayerData, nullptr);
    EXPECT_EQ(storage->ConcretePlayerData->PlayerWorld.AvialableTasks.size(), 1u);
    EXPECT_TRUE(storage->ConcretePlayerData->PlayerWorld.AvialableTasks[0]->IsTutorial);
    EXPECT_EQ(storage->ConcretePlayerData->DateLastRateTry, JsonDateTime(kNow));
    // The channel is raised for this new player too, although the rest of the store is left alone.
    EXPECT_EQ(cleared, 1);

    // The suffix is the time from the fixed clock, down to milliseconds, with hyphens in place of
    // the colons.
    const std::string backupKey = std::string(kKey) + ".unreadable.2024-05-01T12-00-00.000Z";
    // Checked in the saved data before any SavePlayer call. If the backup only waited for the next
    // save, a crash in between could lose it.
    ASSERT_EQ(store.savedData().count(backupKey), 1u) << "kept on disk at once";
    EXPECT_EQ(store.savedData().at(backupKey), broken);
    EXPECT_TRUE(store.HasKey("other")) << "nothing else is wiped";
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(backupKey), std::string::npos) << errors[0];

    // The next save puts the new player under the record key and leaves the old text aside.
    ASSERT_TRUE(storage->SavePlayer());
    // The save replaces the text under the record key, so from here on the backup is the only copy
    // of the old one.
    EXPECT_EQ(store.savedData().at(backupKey), broken);
    EXPECT_EQ(store.savedData().at("other"), "1");
    EXPECT_EQ(store.savedData().at(kKey), PlayerDataJson::ToText(*storage->ConcretePlayerData));
}

INSTANTIATE_TEST_SUITE_P(PlayerStorage, UnreadableText,
                         ::testing::Values("{", "not json at all", R"({"isMusicOn":true)", "[]", "42", "\"text\"",
                                           "null", "\xff\xfe{}"));

TEST_F(PlayerStorageTest, TwoUnreadableTextsInTheSameMomentKeepBoth) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, "broken one"}});
    StorageOver(store)->LoadPlayer();
    // Puts a second broken text under the record key while the clock stands still, so both backups
    // would get the same name.
    store.SetString(kKey, "broken two");
    StorageOver(store)->LoadPlayer();
    const std::string base = std::string(kKey) + ".unreadable.2024-05-01T12-00-00.000Z";
    EXPECT_EQ(store.savedData().at(base), "broken one");
    // The taken name gets the ending ".2" instead of being overwritten, so the first text
    // survives.
    EXPECT_EQ(store.savedData().at(base + ".2"), "broken two");
}

}  // namespace
}  // namespace hunt
