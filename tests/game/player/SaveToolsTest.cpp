/*
 * Runs the export, show, import and reset tools against an in-memory store and checks the exit
 * code, the two output streams and what ends up saved. Most tests start from the same sample
 * record, put it in the store or in a file in a temporary folder, and call one tool or a chain of
 * them. Restarts are played by building a second store from the first one's saved data and loading
 * a PlayerStorage from it, so only what was really saved counts. The output streams belong to the
 * fixture and keep growing, so a test that calls several tools empties them before checking the
 * next one's text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"
#include "game/player/SaveTools.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

constexpr const char* kKey = "_playerSave_template";

class SaveToolsTest : public test::PlayerRecordFixture {
protected:
    void SetUp() override {
        test::PlayerRecordFixture::SetUp();
        // A random number and the test name keep runs and tests from sharing a folder.
        folder =
            std::filesystem::temp_directory_path() / ("hunt-savetools-" + std::to_string(std::random_device{}()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // For a parameterised test the name contains a slash, as in "TestName/Missing", so there
        // can be two levels to create; create_directory would fail on that.
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        // The test body's local stores and PlayerStorage objects are already destroyed by now, so
        // a listener still registered is one they left behind.
        test::ExpectNoListenersLeft();
        test::PlayerRecordFixture::TearDown();
    }

    // Binary mode keeps line ends as given on each platform, and the temporary stream closes the
    // file before the path is returned.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    /// A record as the game saves it, with a task taken and some coins.
    static std::string SavedRecordText() {
        // The Show test relies on these values: Coin is stored as 0, Level_02 as 2, Chest as 1,
        // Demon as 1, and the date number reads as 2000-01-01 00:00:00 UTC. Changing one here
        // means changing the lines expected there.
        PlayerData record;
        record.PlayerInventory.AddResource(ResourceType::Coin, 25);
        record.PlayerWorld.AddPlayerTask(WorldType::Level_02, InterestType::Chest, MonsterType::Demon);
        record.DateLastRateTry = JsonDateTime(125911584000000000);
        return PlayerDataJson::ToText(record);
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

// The only thing export adds is the final line end; the text itself is compared byte for byte.
TEST_F(SaveToolsTest, ExportPrintsTheStoredTextAsStoredOnOneLine) {
    const std::string text = SavedRecordText();
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, text}});
    EXPECT_EQ(SaveTools::Export(store, out, err), 0);
    EXPECT_EQ(out.str(), text + "\n");
    EXPECT_TRUE(err.str().empty());
}

// Export must not depend on parsing: a damaged record can still be taken out of the store exactly
// as it is.
TEST_F(SaveToolsTest, ExportPrintsEvenAnUnreadableTextUnchanged) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, "{broken"}});
    EXPECT_EQ(SaveTools::Export(store, out, err), 0);
    EXPECT_EQ(out.str(), "{broken\n");
}

TEST_F(SaveToolsTest, ExportAndShowWithoutARecordSaySoAndFail) {
    // The unrelated key makes the store non-empty, so the tools have to look for the record's own
    // key and not just for any data.
    MemoryPrefsStore store(MemoryPrefsStore::Data{{"other", "1"}});
    EXPECT_EQ(SaveTools::Export(store, out, err), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("No player record"), std::string::npos) << err.str();
    // Without this the message left by Export would satisfy the check on Show.
    err.str("");
    EXPECT_EQ(SaveTools::Show(store, out, err), 1);
    EXPECT_NE(err.str().find("No player record"), std::string::npos) << err.str();
}

TEST_F(SaveToolsTest, ImportStoresTheRecordAsTheGameWouldSaveIt) {
    // Hand-written: spaces, a missing member, an unknown key; stored in the game's own form.
    const auto file = WriteFile("record.json",
                                "{\n  \"rateTries\": 2,\n  \"comment\": \"from support\",\n"
                                "  \"playerInventory\": {\"inventoryItems\": []}\n}\n");
    // The store already holds a record with 25 coins, which the import replaces, and a second key,
    // which it must leave alone.
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, SavedRecordText()}, {"other", "1"}});
    ASSERT_EQ(SaveTools::Import(store, file, out, err), 0) << err.str();
    EXPECT_FALSE(store.hasPendingChanges()) << "saved, not left pending";

    const std::string stored = store.savedData().at(kKey);
    // Reading the stored text and writing it again must give the same text. That holds only if
    // import stored the parsed record as ToText writes it, not the file's own layout.
    PlayerDataReadResult read = PlayerDataJson::Read(stored);
    ASSERT_NE(read.record, nullptr);
    EXPECT_EQ(read.record->RateTries, 2);
    EXPECT_EQ(PlayerDataJson::ToText(*read.record), stored) << "the stored text is in the game's own form";
    EXPECT_EQ(stored.find("comment"), std::string::npos);
    EXPECT_EQ(store.savedData().at("other"), "1");
}

// The file ends in a line end, as exported text does. Import must not store it, or the export that
// follows would print two.
TEST_F(SaveToolsTest, ImportThenExportGivesTheSameTextBack) {
    const std::string text = SavedRecordText();
    const auto file = WriteFile("record.json", text + "\n");
    MemoryPrefsStore store;
    ASSERT_EQ(SaveTools::Import(store, file, out, err), 0) << err.str();
    out.str("");
    ASSERT_EQ(SaveTools::Export(store, out, err), 0);
    EXPECT_EQ(out.str(), text + "\n");

    // And the game reads the imported record as it was.
    MemoryPrefsStore restarted(store.savedData());
    // Built from the saved data alone, this store holds what a restarted game would find; changes
    // left pending would be lost here.
    PlayerStorage storage(restarted);
    storage.LoadPlayer();
    EXPECT_EQ(storage.ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin), 25);
    EXPECT_EQ(storage.ConcretePlayerData->PlayerWorld.GetCurrencyTaskData()->MonsterType, MonsterType::Demon);
}

// A stored property list may lack a property (the game reads it as level 1 and keeps it missing):
// what the game itself wrote and reads must go through export and import unchanged.
TEST_F(SaveToolsTest, ARecordWithAPropertyMissingFromItsListRoundTripsThroughExportAndImport) {
    PlayerData record;
    // Drops the BagSize entry and keeps the rest, which gives a list with one known gap.
    std::erase_if(record.PlayerPropertiesValues.playerPropertyValues,
                  [](const PlayerPropertyValue& v) { return v.PlayerPropertyType == PlayerPropertyType::BagSize; });
    const std::string text = PlayerDataJson::ToText(record);
    MemoryPrefsStore stored(MemoryPrefsStore::Data{{kKey, text}});
    ASSERT_EQ(SaveTools::Export(stored, out, err), 0);
    const auto file = WriteFile("exported.json", out.str());
    out.str("");

    MemoryPrefsStore store;
    ASSERT_EQ(SaveTools::Import(store, file, out, err), 0) << err.str();
    // Import must not fill the gap with a default entry, or the text would differ from what the
    // game wrote.
    EXPECT_EQ(store.savedData().at(kKey), text);
    // The gap is a note on the normal output, not an error: the import still returns 0.
    EXPECT_NE(out.str().find("note: "), std::string::npos) << "the gap is pointed out: " << out.str();
    EXPECT_NE(out.str().find("no entry for BagSize"), std::string::npos) << out.str();
}

struct BrokenFile {
    const char* name;
    const char* text;  // null: no such file
    const char* messageMentions;
};

// Derives from the common fixture for its folder and streams, and has a name of its own because
// GoogleTest does not allow TEST_F and TEST_P in one suite.
class ImportRefuses : public SaveToolsTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ImportRefuses, AFileThatIsNotARecordAndLeavesTheStoreUntouched) {
    const BrokenFile& c = GetParam();
    // The path for the null case is never created, so the import meets a file that does not exist.
    const auto file = c.text != nullptr ? WriteFile("broken.json", c.text) : folder / "missing.json";
    const std::string before = SavedRecordText();
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, before}});
    EXPECT_EQ(SaveTools::Import(store, file, out, err), 1);
    EXPECT_NE(err.str().find(c.messageMentions), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("unchanged"), std::string::npos) << err.str();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(store.savedData().at(kKey), before);
}

// The cases go from no file, through text that is not JSON and JSON that is not an object, to
// objects with bad members. WrongType has two bad members, text for a number and a number for a
// flag, and both must be counted instead of stopping at the first. WrongTypeDeep checks that the
// message gives the full path, list index included.
INSTANTIATE_TEST_SUITE_P(
    SaveTools, ImportRefuses,
    ::testing::Values(
        BrokenFile{"Missing", nullptr, "cannot be opened"}, BrokenFile{"Empty", "", "not JSON"},
        BrokenFile{"NotJson", "hello", "not JSON"}, BrokenFile{"Truncated", R"({"rateTries":2,)", "not JSON"},
        BrokenFile{"AList", "[1,2]", "not an object"},
        BrokenFile{"WrongType", R"({"rateTries":"two","isMusicOn":1})", "2 member(s) have the wrong type"},
        BrokenFile{"WrongTypeDeep",
                   R"({"<PlayerWorld>k__BackingField":{"AvialableTasks":[{"<MonsterType>k__BackingField":7}]}})",
                   "AvialableTasks[0].<MonsterType>k__BackingField"}),
    [](const ::testing::TestParamInfo<BrokenFile>& p) { return p.param.name; });

TEST_F(SaveToolsTest, ImportRefusesAFolder) {
    MemoryPrefsStore store;
    EXPECT_EQ(SaveTools::Import(store, folder, out, err), 1);
    EXPECT_NE(err.str().find("folder"), std::string::npos) << err.str();
    EXPECT_FALSE(store.HasKey(kKey));
}

// The file is good, so saving is the only step that can fail. The failure must reach the exit
// code, and nothing may appear as saved.
TEST_F(SaveToolsTest, ImportReportsAStoreThatCannotSave) {
    const auto file = WriteFile("record.json", SavedRecordText());
    MemoryPrefsStore store;
    store.failSaves = true;
    EXPECT_EQ(SaveTools::Import(store, file, out, err), 1);
    EXPECT_NE(err.str().find("could not save"), std::string::npos) << err.str();
    EXPECT_TRUE(store.savedData().empty());
}

TEST_F(SaveToolsTest, ShowIndentsAndNamesEnumsAndDates) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, SavedRecordText()}});
    ASSERT_EQ(SaveTools::Show(store, out, err), 0) << err.str();
    const std::string shown = out.str();
    // Show adds a name in brackets after enum numbers and a readable time after dates, with 0
    // shown as never. Plain numbers such as RobbersLevel get no addition.
    for (const char* line :
         {"\"<WorldType>k__BackingField\": 2 (Level_02),", "\"<PointOfInterest>k__BackingField\": 1 (Chest),",
          "\"<MonsterType>k__BackingField\": 1 (Demon),", "\"<ResourceType>k__BackingField\": 0 (Coin),",
          "\"<PlayerPropertyType>k__BackingField\": 2 (BagSize),",
          "\"value\": 125911584000000000 (2000-01-01 00:00:00 UTC)", "\"value\": 0 (never)",
          "\"<IsCompleted>k__BackingField\": false", "\"<RobbersLevel>k__BackingField\": 0,",
          "\"playerMonsterLevels\": []"}) {
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    }
    // The single lines above are found wherever they stand; this block pins the order of the first
    // members and the indent of two spaces per level.
    const std::string opening =
        "{\n"
        "  \"playerInventory\": {\n"
        "    \"inventoryItems\": [\n"
        "      {\n"
        "        \"<ResourceType>k__BackingField\": 0 (Coin),\n"
        "        \"<Count>k__BackingField\": 25,\n";
    EXPECT_EQ(shown.substr(0, opening.size()), opening);
    EXPECT_TRUE(err.str().empty());
}

// The names Show puts beside numbers come from the record's own description of its enums.
TEST(SaveToolsNames, AStoredNumberIsNamedOnlyUnderAnEnumKeyAndOnlyWhenTheGameHasIt) {
    namespace K = PlayerDataKeys;
    // There are three kinds of result: the name, "?" for an enum key whose number has no name, and
    // an empty text for a key that is not an enum. The large number is 4294967296, whose low 32
    // bits are all zero, so cutting it to an int would give 0 and wrongly name it Coin.
    const struct {
        const char* key;
        std::int64_t number;
        const char* name;
    } cases[] = {
        {K::ResourceType, 4, "Wolf_Head"},
        {K::PlayerPropertyType, 0, "AttackForce"},
        {K::WorldType, 5, "Tutorial"},
        {K::PointOfInterest, 3, "Bodies"},
        {K::MonsterType, 2, "Deer"},
        {K::MonsterType, 4, "?"},
        {K::WorldType, -1, "?"},
        {K::ResourceType, std::int64_t{1} << 32, "?"},  // not Coin: the number is not cut to an int first
        {K::Level, 2, ""},
        {K::RateTries, 1, ""},
        {"<Colour>k__BackingField", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerDataJson::EnumValueName(c.key, c.number), c.name) << c.key << " " << c.number;
    }
}

// Show is more lenient than import: a member of the wrong type is reported on the error stream and
// shown with its default, here 0, and the exit code stays 0. Only text that cannot be parsed at
// all makes it fail.
TEST_F(SaveToolsTest, ShowWarnsAboutMembersOfTheWrongTypeAndRefusesUnreadableText) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, R"({"rateTries":"x"})"}});
    EXPECT_EQ(SaveTools::Show(store, out, err), 0);
    EXPECT_NE(err.str().find("rateTries"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("\"rateTries\": 0"), std::string::npos);

    MemoryPrefsStore broken(MemoryPrefsStore::Data{{kKey, "{"}});
    err.str("");
    EXPECT_EQ(SaveTools::Show(broken, out, err), 1);
    EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
}

TEST_F(SaveToolsTest, ResetMakesTheNextStartAFirstStart) {
    MemoryPrefsStore store(MemoryPrefsStore::Data{{kKey, SavedRecordText()}, {"other", "1"}});
    ASSERT_EQ(SaveTools::Reset(store, out, err), 0) << err.str();
    EXPECT_EQ(store.savedData().count(kKey), 0u);
    EXPECT_EQ(store.savedData().count("other"), 1u) << "reset only removes the record";

    MemoryPrefsStore restarted(store.savedData());
    // With the record gone, loading takes the first-start path: the 25 coins are not there, and
    // the unrelated key, which Reset itself had kept, is wiped.
    PlayerStorage storage(restarted);
    storage.LoadPlayer();
    EXPECT_EQ(storage.ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin), 0);
    EXPECT_FALSE(restarted.HasKey("other")) << "a first start wipes the store";

    out.str("");
    // Resetting twice is not an error. Unlike Export and Show, Reset puts the "No player record"
    // message on the normal output and returns 0.
    EXPECT_EQ(SaveTools::Reset(store, out, err), 0) << "nothing stored is fine";
    EXPECT_NE(out.str().find("No player record"), std::string::npos);
}

}  // namespace
}  // namespace hunt
