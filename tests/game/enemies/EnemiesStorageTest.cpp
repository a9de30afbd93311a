/*
 * Checks the roster of monster sets and difficulty colours, both as shipped and as built by hand
 * or parsed from text. Loading and parsing produce a storage object whose lookups search by
 * species or level, return the first match and fall back to an empty result when there is none.
 * Bad content is reported as a ContentError that carries the file, the entry and the problem. The
 * error cases share one valid text and each spoils a single thing in it, so the reported entry can
 * be matched exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "game/enemies/EnemiesStorage.h"

namespace hunt {
namespace {

// Points into the source tree through a path given at compile time, so the roster test reads the
// content that ships.
const std::filesystem::path kContent = std::filesystem::path(HUNT_SOURCE_DIR) / "content";

TEST(EnemiesStorageTest, ShippedRosterHasOneSetPerSpeciesFoundByItsType) {
    const EnemiesStorage storage = EnemiesStorage::Load(kContent);
    // Equal sizes, together with a set found for every type in the loop, rule out both missing and
    // repeated species.
    ASSERT_EQ(storage.enemyMonsters.size(), AllMonsterTypes.size());
    for (MonsterType type : AllMonsterTypes) {
        const MonsterSet* set = storage.GetMonsterSet(type);
        ASSERT_NE(set, nullptr) << ToString(type);
        EXPECT_EQ(set->Type(), type);
        EXPECT_EQ(storage.GetMonsterName(type), set->MonsterName);
        EXPECT_FALSE(storage.GetMonsterIcon(type).empty()) << ToString(type);
        EXPECT_EQ(storage.GetMonsterIcon(type), set->Icon);
        // Addresses are compared, not values: the lookup must hand out the member inside the
        // stored set and not a copy.
        EXPECT_EQ(storage.GetEnemyMonsterByType(type), &set->EnemyMonster);
        EXPECT_EQ(storage.GetMonsterHelperByType(type), &set->Helper);
    }
    // The cyclop is the hardest hunt and is worth the most.
    EXPECT_EQ(storage.GetMonsterSet(MonsterType::Cyclop)->MonsterDifficultyLevel,
              MonsterSet::DifficultyLevel::Dangerous);
    EXPECT_GT(storage.GetMonsterSet(MonsterType::Cyclop)->Price, storage.GetMonsterSet(MonsterType::Wolf)->Price);
}

struct DifficultyCase {
    MonsterSet::DifficultyLevel level;
    const char* shown;
};

class DifficultyTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyTest, ShownAsMemberNameInItsOwnColour) {
    EnemiesStorage storage;
    // The first three entries follow the order of the levels, because the test uses the level as
    // an index to find the expected colour. The fourth repeats Easy in blue, so a lookup that took
    // the last match would return blue instead of the green at index 0.
    storage.difficultyColorGradations = {{MonsterSet::DifficultyLevel::Easy, Color{0, 1, 0, 1}},
                                         {MonsterSet::DifficultyLevel::Normal, Color{1, 1, 0, 1}},
                                         {MonsterSet::DifficultyLevel::Dangerous, Color{1, 0, 0, 1}},
                                         {MonsterSet::DifficultyLevel::Easy, Color{0, 0, 1, 1}}};
    const auto level = GetParam().level;
    EXPECT_STREQ(ToString(level), GetParam().shown);
    const Color expected = storage.difficultyColorGradations[static_cast<std::size_t>(level)].DifficultyColor;
    EXPECT_EQ(storage.GetDifficultyColor(level), expected);  // the first gradation of the level wins
}

INSTANTIATE_TEST_SUITE_P(Levels, DifficultyTest,
                         ::testing::Values(DifficultyCase{MonsterSet::DifficultyLevel::Easy, "Easy"},
                                           DifficultyCase{MonsterSet::DifficultyLevel::Normal, "Normal"},
                                           DifficultyCase{MonsterSet::DifficultyLevel::Dangerous, "Dangerous"}));

TEST(EnemiesStorageTest, MissingSpeciesReadsAsNoneAndFirstSetWins) {
    EnemiesStorage storage;
    MonsterSet deer;
    deer.typeMonster = MonsterType::Deer;
    deer.MonsterName = "Deer";
    MonsterSet secondDeer = deer;
    secondDeer.MonsterName = "Other";
    // The list holds copies of both sets. Changes made later through the storage do not reach the
    // local variables.
    storage.enemyMonsters = {deer, secondDeer};

    // The lookups differ in what they return for a species without a set: null for the set and its
    // templates, an empty icon and an empty name. A level without a colour reads as white.
    EXPECT_EQ(storage.GetMonsterSet(MonsterType::Wolf), nullptr);
    EXPECT_EQ(storage.GetEnemyMonsterByType(MonsterType::Wolf), nullptr);
    EXPECT_EQ(storage.GetMonsterHelperByType(MonsterType::Wolf), nullptr);
    EXPECT_TRUE(storage.GetMonsterIcon(MonsterType::Wolf).empty());
    EXPECT_EQ(storage.GetMonsterName(MonsterType::Wolf), "");
    EXPECT_EQ(storage.GetMonsterName(MonsterType::Deer), "Deer");
    EXPECT_EQ(storage.GetDifficultyColor(MonsterSet::DifficultyLevel::Normal), Color::white());

    // The monster code fills the templates in place; the location build then finds them.
    storage.GetMonsterSet(MonsterType::Deer)->EnemyMonster =
        Template("DeerMonster",
                 [](Scene& scene, Transform* parent) -> GameObject& { return scene.CreateGameObject("Deer", parent); });
    // Only the monster template was filled. The helper lookup still returns a pointer, since the
    // set exists, but the template behind it is not valid, so callers have to check both.
    EXPECT_EQ(storage.GetEnemyMonsterByType(MonsterType::Deer)->name(), "DeerMonster");
    EXPECT_FALSE(storage.GetMonsterHelperByType(MonsterType::Deer)->valid());
}

// The order of the entries matters to the error cases, which address them by index: Wolf 0, Demon
// 1, Deer 2, Cyclop 3, and Easy 0, Normal 1, Dangerous 2 for the colours.
constexpr const char* kValid = R"({
  "enemyMonsters": [
    { "type": "Wolf", "monsterName": "Wolf", "monsterDifficultyLevel": "Easy", "price": 10, "icon": "monster_wolf" },
    { "type": "Demon", "monsterName": "Demon", "monsterDifficultyLevel": "Normal", "price": 20, "icon": "monster_demon" },
    { "type": "Deer", "monsterName": "Deer", "monsterDifficultyLevel": "Easy", "price": 15, "icon": "monster_deer" },
    { "type": "Cyclop", "monsterName": "Cyclop", "monsterDifficultyLevel": "Dangerous", "price": 40, "icon": "monster_cyclop" } ],
  "difficultyColorGradations": [
    { "difficultyLevel": "Easy", "difficultyColor": [0, 1, 0] },
    { "difficultyLevel": "Normal", "difficultyColor": [1, 1, 0] },
    { "difficultyLevel": "Dangerous", "difficultyColor": [1, 0, 0] } ] })";

TEST(EnemiesStorageTest, ValidTextReadsEveryField) {
    const EnemiesStorage storage = EnemiesStorage::Parse(kValid, "test.json");
    const MonsterSet& demon = *storage.GetMonsterSet(MonsterType::Demon);
    EXPECT_EQ(demon.MonsterName, "Demon");
    EXPECT_EQ(demon.MonsterDifficultyLevel, MonsterSet::DifficultyLevel::Normal);
    EXPECT_EQ(demon.Price, 20);
    EXPECT_EQ(demon.Icon, Sprite{"monster_demon"});
    // The text gives three numbers for a colour, and the missing alpha is read as 1.
    EXPECT_EQ(storage.GetDifficultyColor(MonsterSet::DifficultyLevel::Dangerous), (Color{1, 0, 0, 1}));
}

// The entry must match in full, while the problem only has to occur somewhere in the message, so
// its wording can grow without breaking a case.
struct BadCase {
    const char* name;
    std::function<void(OrderedJson&)> spoil;
    const char* entry;
    const char* problem;  // part of the message
};

class EnemiesStorageErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(EnemiesStorageErrorTest, NamesFileEntryAndProblem) {
    // Each case parses its own copy of the valid text, so one spoiled field cannot leak into the
    // next case.
    OrderedJson root = OrderedJson::parse(kValid);
    GetParam().spoil(root);
    try {
        EnemiesStorage::Parse(root.dump(), "enemies.json");
        // Reached only when parsing accepts the spoiled text. Without it, a case that raised no
        // error would pass unnoticed.
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "enemies.json");
        EXPECT_EQ(error.entry(), GetParam().entry);
        EXPECT_NE(error.problem().find(GetParam().problem), std::string::npos) << error.problem();
    }
}

// Returns a reference into the document, so a case that assigns through it changes the root that
// is parsed afterwards.
OrderedJson& Set(OrderedJson& root, int i) { return root["enemyMonsters"][i]; }

// The expected entry depends on the kind of problem. A bad value names its field, as in
// enemyMonsters[1].type, and a missing or unknown key names the object that should or does hold
// it, as in enemyMonsters[0]. Something absent from a whole list names the list: erasing index 3
// removes Cyclop, and the error points to enemyMonsters.
INSTANTIATE_TEST_SUITE_P(
    Content, EnemiesStorageErrorTest,
    ::testing::Values(
        BadCase{"UnknownSpecies", [](OrderedJson& r) { Set(r, 1)["type"] = "Dragon"; }, "enemyMonsters[1].type",
                "unknown value \"Dragon\""},
        BadCase{"SecondSetOfASpecies", [](OrderedJson& r) { Set(r, 1)["type"] = "Wolf"; }, "enemyMonsters[1].type",
                "second set for Wolf"},
        BadCase{"SpeciesWithoutSet", [](OrderedJson& r) { r["enemyMonsters"].erase(3); }, "enemyMonsters",
                "no set for Cyclop"},
        BadCase{"UnknownDifficulty", [](OrderedJson& r) { Set(r, 0)["monsterDifficultyLevel"] = "Hard"; },
                "enemyMonsters[0].monsterDifficultyLevel", "unknown value \"Hard\""},
        BadCase{"NegativePrice", [](OrderedJson& r) { Set(r, 2)["price"] = -5; }, "enemyMonsters[2].price",
                "out of range"},
        BadCase{"EmptyName", [](OrderedJson& r) { Set(r, 0)["monsterName"] = ""; }, "enemyMonsters[0].monsterName",
                "empty"},
        BadCase{"MissingIcon", [](OrderedJson& r) { Set(r, 0).erase("icon"); }, "enemyMonsters[0]", "missing \"icon\""},
        BadCase{"IconTheLibraryDoesNotDraw", [](OrderedJson& r) { Set(r, 2)["icon"] = "monster_dear"; },
                "enemyMonsters[2].icon", "no sprite named 'monster_dear'"},
        BadCase{"UnknownKey", [](OrderedJson& r) { Set(r, 0)["speed"] = 3; }, "enemyMonsters[0]",
                "unknown key \"speed\""},
        BadCase{"LevelWithoutColour", [](OrderedJson& r) { r["difficultyColorGradations"].erase(1); },
                "difficultyColorGradations", "no colour for Normal"},
        BadCase{"SecondColourOfALevel",
                [](OrderedJson& r) { r["difficultyColorGradations"][2]["difficultyLevel"] = "Easy"; },
                "difficultyColorGradations[2].difficultyLevel", "second colour for Easy"},
        BadCase{"BadColour", [](OrderedJson& r) { r["difficultyColorGradations"][0]["difficultyColor"] = "green"; },
                "difficultyColorGradations[0].difficultyColor", "colour"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

TEST(EnemiesStorageTest, MissingFileIsNamed) {
    try {
        EnemiesStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "no_such_folder");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        // The file is matched by part of its name, because the reported text may include the
        // folder that was passed in.
        EXPECT_NE(error.file().find("enemies.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace hunt
