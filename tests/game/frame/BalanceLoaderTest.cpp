/*
 * Tests the reading of balance.json from two sides. One fixture loads the shipped content,
 * connects a new player's storage and checks that the numbers make a playable game: early fights,
 * upgrade steps, bag size, prices and growth. Other tests edit a parsed copy of that same content,
 * turn it back into text and hand it to BalanceLoader::Parse, expecting either a ContentError that
 * names file, entry and problem or the values as written. Because both sides start from the
 * shipped file, a change to its tables or their order can move expectations here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/DependencyContainer.h"
#include "game/player/PlayerStorage.h"

namespace hunt {
namespace {

const std::filesystem::path kContent = std::filesystem::path(HUNT_SOURCE_DIR) / "content";

// Parses the file anew at each call, so a caller may edit the returned tree without touching other
// tests. The label is an argument ReadFile needs; nothing here reads it.
OrderedJson ShippedBalance() {
    std::string label;
    return ContentLoader::ReadFile(kContent, "balance.json", label);
}

// ---------------------------------------------------------------- the shipped content

class ShippedBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Current values are read at the level held in the player's record, so the storage has to
        // be connected and the player loaded before a test asks for them. With an empty store the
        // player starts as a new one.
        game = BalanceLoader::Load(kContent);
        game.ConnectPlayerStorage(storage);
        storage.LoadPlayer();
    }
    const Balance& balance() const { return game.gameParameters.Balance; }
    PlayerData& record() { return *storage.ConcretePlayerData; }

    MemoryPrefsStore store;
    // Constructed from store, so store must stay declared above it: members are built in
    // declaration order.
    PlayerStorage storage{store};
    GameStorage game;
};

TEST_F(ShippedBalanceTest, HoldsEveryTableTheGameAsksFor) {
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        EXPECT_NE(balance().GetPropertySet(type), nullptr) << ToString(type);
    }
    for (ResourceType head : HeadResourceTypes) {
        EXPECT_NE(balance().EnemiesBalance.GetMonsterBalance(head), nullptr) << ToString(head);
        EXPECT_NE(balance().ResourcesBalance.GetSellSet(head), nullptr) << ToString(head);
    }
    EXPECT_EQ(balance().MaxTasksCount, 3);
    EXPECT_FLOAT_EQ(game.GameParameters().HubCameraZoom, 8.0f);
    EXPECT_FLOAT_EQ(game.GameParameters().LocationCameraZoom, 13.0f);
    EXPECT_EQ(game.GameBaseParameters().ReRateUsDelta(), 259200);
    EXPECT_EQ(game.GameBaseParameters().SecondReRateUsDelta(), 86400);
    EXPECT_FALSE(balance().GetPropertySet(PlayerPropertyType::BagSize)->Title.empty());
}

TEST_F(ShippedBalanceTest, TheFirstHuntIsEasyWhateverTheMonster) {
    // The tutorial hunt may be any species, met at level 2, against a level-1 hero with 100 health
    // who heals fully between fights.
    const int attack = balance().GetCurrencyProprtyValue(PlayerPropertyType::AttackForce);
    for (ResourceType head : HeadResourceTypes) {
        const int health = balance().EnemiesBalance.GetCurrencyMonsterHealth(head);
        const int damage = balance().EnemiesBalance.GetCurrencyMonsterDamage(head);
        // Integer division rounded up: 50 health against 10 attack gives 59 / 10 = 5 hits, 51
        // health gives 60 / 10 = 6.
        const int hitsToWin = (health + attack - 1) / attack;
        EXPECT_LE(hitsToWin, 10) << ToString(head);
        // Counts one blow taken for each blow dealt. At the limit of 10 hits a damage of 9 costs
        // 90 health and passes, while 10 costs 100 and fails.
        EXPECT_LT(damage * hitsToWin, 100) << ToString(head) << ": even trading blow for blow the hero survives";
    }
    EXPECT_GE(balance().GetCurrencyProprtyValue(PlayerPropertyType::BagSize), 1);
}

TEST_F(ShippedBalanceTest, UpgradesMatter) {
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        const PlayerPropertySet& set = *balance().GetPropertySet(type);
        const int first = set.GetValueByLevel(1);
        int previous = first;
        int level = 2;
        // Runs until level - 1 is a maximum level. With the last key at 5 it checks levels 2 to 5
        // and leaves with level at 6, so level - 1 is the last real level and previous holds its
        // value.
        for (; !set.IsMaxLevel(level - 1); ++level) {
            EXPECT_GT(set.GetValueByLevel(level), previous) << ToString(type) << " level " << level;
            // The price is checked after rounding to a multiple of 5, as a raw price of 2 is above
            // zero but rounds to 0.
            EXPECT_GT(DependencyContainer::Round(static_cast<float>(set.GetPrice(level))), 0)
                << ToString(type) << " level " << level << " must cost something";
            previous = set.GetValueByLevel(level);
        }
        EXPECT_GE(level - 1, 4) << ToString(type) << " has a handful of levels";
        EXPECT_GE(previous, first * 2) << ToString(type) << " at least doubles";
        // The window shows the maximum rounded to 5: author it so that it is the true last value.
        EXPECT_EQ(set.GetMaxValue(), previous) << ToString(type);
    }
}

TEST_F(ShippedBalanceTest, AFreshBagHoldsAFullHandOfTasksButNotAnotherHuntsHeadsOnTop) {
    // The teleport lets the hero leave only while the bag holds a head per task on top of the
    // heads carried: a new player must be able to take every task the board allows and go.
    const int bag = balance().GetPropertySet(PlayerPropertyType::BagSize)->GetValueByLevel(1);
    // With 3 tasks at most, the bag must hold 3, 4 or 5 heads. At 5, three unsold heads and three
    // new tasks would need 6 places, so the hero has to sell first.
    EXPECT_GE(bag, balance().MaxTasksCount);
    EXPECT_LT(bag, 2 * balance().MaxTasksCount) << "unsold heads of a full hunt must still stop the next one";
}

TEST_F(ShippedBalanceTest, TheSmithyIsAffordableAfterAFewHunts) {
    constexpr int kSmithyPrice = 150;
    // Five hunts of the cheapest species, each raising its level by one, robbers not counted.
    for (ResourceType head : HeadResourceTypes) {
        int coins = 0;
        // Levels 2 to 6, as a species is first met at level 2. With a base price of 10 and a
        // multiplier of 1 the five heads bring 20 + 30 + 40 + 50 + 60 = 200.
        for (int level = 2; level < 2 + 5; ++level) {
            coins += balance().ResourcesBalance.GetResourcePrice(head, level);
        }
        EXPECT_GE(coins, kSmithyPrice) << ToString(head);
    }
    // And the first upgrade of each property costs about one or two heads.
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        EXPECT_LE(DependencyContainer::Round(static_cast<float>(balance().GetPropertySet(type)->GetPrice(2))), 60)
            << ToString(type);
    }
}

TEST_F(ShippedBalanceTest, MonstersAndRobbersGrowWithTheirLevel) {
    for (ResourceType head : HeadResourceTypes) {
        const MonsterBalance& monster = *balance().EnemiesBalance.GetMonsterBalance(head);
        EXPECT_GT(monster.GetHealthByLevel(10), monster.GetHealthByLevel(2) * 3) << ToString(head);
        EXPECT_GT(monster.GetDamageByLevel(10), monster.GetDamageByLevel(2)) << ToString(head);
        for (int level = 2; level < 40; ++level) {
            // Equality is allowed because a curve holds its last value beyond its last key; what
            // may not happen is a dip between two levels.
            EXPECT_GE(monster.GetHealthByLevel(level + 1), monster.GetHealthByLevel(level)) << ToString(head);
        }
    }
    const RobbersBalance& robbers = balance().EnemiesBalance.robbersBalance;
    EXPECT_GT(robbers.GetHealthByLevel(10), robbers.GetHealthByLevel(0));
    EXPECT_GT(robbers.GetDamageByLevel(10), robbers.GetDamageByLevel(0));
}

// ---------------------------------------------------------------- errors

struct BrokenContent {
    // Also becomes the test's name, so it must be unique and made of characters googletest accepts
    // there, without spaces or dots.
    const char* name;
    std::function<void(OrderedJson&)> breakIt;
    // Must equal the reported path in full, list indexes included, whereas problem only has to
    // occur somewhere in the message.
    const char* entry;
    const char* problem;
};

// Returns a reference into the tree, as the three helpers below do, so a case edits the root that
// is parsed afterwards. A copy would leave the content whole and the test would stop at FAIL.
OrderedJson& Balance(OrderedJson& root) { return root["gameParameters"]["Balance"]; }
OrderedJson& Sets(OrderedJson& root) { return Balance(root)["playerPropertySets"]; }
OrderedJson& Monsters(OrderedJson& root) { return Balance(root)["EnemiesBalance"]["monsterBalances"]; }
OrderedJson& SaleSets(OrderedJson& root) { return Balance(root)["ResourcesBalance"]["resourceSellSets"]; }

class BrokenBalance : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenBalance, IsRefusedWithTheFileTheEntryAndTheProblem) {
    const BrokenContent& c = GetParam();
    // A fresh tree for each case, so the one edit is the only difference from the shipped content.
    OrderedJson root = ShippedBalance();
    c.breakIt(root);
    try {
        BalanceLoader::Parse(root.dump(1), "content/balance.json");
        FAIL() << "loaded broken content";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "content/balance.json");
        EXPECT_EQ(error.entry(), c.entry);
        EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(std::string("content/balance.json: ") + c.entry), std::string::npos)
            << error.what();
    }
}

// Indexes follow the shipped order: property set 0 is AttackForce, 2 is BagSize, and sale set 0 is
// Deer_Head, so reordering the file breaks cases. A wrong element is reported at its own index, an
// absent one at the list. Some edits cause two problems at once: turning set 2 into a second
// AttackForce also leaves BagSize without a set, and the duplicate is what must be reported.
// EmptyBag writes 0.5, which is above zero but truncates to a bag of 0. KeysOutOfOrder puts time 2
// after time 3, so the third key, index 2, is named.
INSTANTIATE_TEST_SUITE_P(
    BalanceLoader, BrokenBalance,
    ::testing::Values(
        BrokenContent{"MissingCurve", [](OrderedJson& r) { Sets(r)[1].erase("BalanceCurve"); },
                      "gameParameters.Balance.playerPropertySets[1]", "missing curve \"BalanceCurve\""},
        BrokenContent{"SpeciesWithoutBalance",
                      [](OrderedJson& r) {
                          auto& list = Monsters(r);
                          for (std::size_t i = 0; i < list.size(); ++i) {
                              if (list[i]["Type"] == "Demon_Head") {
                                  // The loop must end after this, since erasing shifts the later
                                  // elements down and shortens the list.
                                  list.erase(i);
                                  break;
                              }
                          }
                      },
                      "gameParameters.Balance.EnemiesBalance.monsterBalances", "no balance for Demon_Head"},
        BrokenContent{"IconTheLibraryDoesNotDraw", [](OrderedJson& r) { Sets(r)[0]["PropertyIcon"] = "icon_attack"; },
                      "gameParameters.Balance.playerPropertySets[0].PropertyIcon", "no sprite named 'icon_attack'"},
        BrokenContent{"PropertyWithoutSet", [](OrderedJson& r) { Sets(r).erase(2); },
                      "gameParameters.Balance.playerPropertySets", "no set for BagSize"},
        BrokenContent{"HeadWithoutPrice", [](OrderedJson& r) { SaleSets(r).erase(0); },
                      "gameParameters.Balance.ResourcesBalance.resourceSellSets", "no sale set for Deer_Head"},
        BrokenContent{"KeyOutOfRange", [](OrderedJson& r) { Balance(r)["MaxTasksCount"] = 0; },
                      "gameParameters.Balance.MaxTasksCount", "0 is out of range 1..100"},
        BrokenContent{"ZoomOutOfRange", [](OrderedJson& r) { r["gameParameters"]["HubCameraZoom"] = -8; },
                      "gameParameters.HubCameraZoom", "out of range"},
        BrokenContent{"NumberAsText", [](OrderedJson& r) { r["gameParameters"]["LocationCameraZoom"] = "13"; },
                      "gameParameters.LocationCameraZoom", "expected a number, got string"},
        BrokenContent{"FractionWhereAWholeNumberBelongs",
                      [](OrderedJson& r) { r["gameBaseParameters"]["reRateUsDelta"] = 1.5; },
                      "gameBaseParameters.reRateUsDelta", "expected a whole number"},
        BrokenContent{"UnknownEnumName", [](OrderedJson& r) { Sets(r)[0]["PlayerPropertyType"] = "Attack"; },
                      "gameParameters.Balance.playerPropertySets[0].PlayerPropertyType", "unknown value \"Attack\""},
        BrokenContent{"DuplicateSet", [](OrderedJson& r) { Sets(r)[2]["PlayerPropertyType"] = "AttackForce"; },
                      "gameParameters.Balance.playerPropertySets[2]",
                      "a second set for AttackForce (the first is [0])"},
        BrokenContent{"CoinIsNoMonster", [](OrderedJson& r) { Monsters(r)[0]["Type"] = "Coin"; },
                      "gameParameters.Balance.EnemiesBalance.monsterBalances[0].Type", "Coin is not a monster head"},
        BrokenContent{"DuplicateSaleSet",
                      [](OrderedJson& r) { SaleSets(r)[1]["ResourceType"] = SaleSets(r)[0]["ResourceType"]; },
                      "gameParameters.Balance.ResourcesBalance.resourceSellSets[1]", "a second sale set"},
        BrokenContent{"TypoInAKey", [](OrderedJson& r) { Balance(r)["MaxTaskCount"] = 3; }, "gameParameters.Balance",
                      "unknown key \"MaxTaskCount\""},
        BrokenContent{"KeysOutOfOrder",
                      [](OrderedJson& r) { Sets(r)[0]["PriceCurve"] = OrderedJson::parse("[[1,0],[3,50],[2,20]]"); },
                      "gameParameters.Balance.playerPropertySets[0].PriceCurve[2]", "not after the previous key"},
        BrokenContent{"EmptyCurve",
                      [](OrderedJson& r) {
                          Balance(r)["EnemiesBalance"]["robbersBalance"]["damageCurve"] = OrderedJson::array();
                      },
                      "gameParameters.Balance.EnemiesBalance.robbersBalance.damageCurve", "at least one key"},
        BrokenContent{"MalformedKey",
                      [](OrderedJson& r) { Monsters(r)[1]["healthCurve"][0] = OrderedJson::parse("[2,50,0]"); },
                      "gameParameters.Balance.EnemiesBalance.monsterBalances[1].healthCurve[0]", "expected a key"},
        BrokenContent{"NegativePrice", [](OrderedJson& r) { Sets(r)[1]["PriceCurve"][1][1] = -30; },
                      "gameParameters.Balance.playerPropertySets[1].PriceCurve[1]", "a price is never negative"},
        BrokenContent{"MonsterWithoutHealth", [](OrderedJson& r) { Monsters(r)[2]["healthCurve"][0][1] = 0; },
                      "gameParameters.Balance.EnemiesBalance.monsterBalances[2].healthCurve[0]", "needs some health"},
        BrokenContent{"EmptyBag", [](OrderedJson& r) { Sets(r)[2]["BalanceCurve"][0][1] = 0.5; },
                      "gameParameters.Balance.playerPropertySets[2].BalanceCurve", "could never leave for a hunt"},
        BrokenContent{"CaptionPlaceholder", [](OrderedJson& r) { Sets(r)[0]["CaptionFormatString"] = "{0} then {2}"; },
                      "gameParameters.Balance.playerPropertySets[0].CaptionFormatString", "uses {2}"},
        BrokenContent{"ColourChannel", [](OrderedJson& r) { r["gameParameters"]["ColorWarrning"][1] = 2; },
                      "gameParameters.ColorWarrning", "channel 1 is 2"},
        BrokenContent{"MissingColour", [](OrderedJson& r) { r["gameParameters"].erase("ColorWarrning"); },
                      "gameParameters", "missing \"ColorWarrning\""},
        BrokenContent{"EmptyTitle", [](OrderedJson& r) { Sets(r)[1]["Title"] = ""; },
                      "gameParameters.Balance.playerPropertySets[1].Title", "is empty"},
        BrokenContent{"ListWhereARecordBelongs",
                      [](OrderedJson& r) { Balance(r)["EnemiesBalance"] = OrderedJson::array(); },
                      "gameParameters.Balance.EnemiesBalance", "expected an object, got array"},
        BrokenContent{"HugeNumber", [](OrderedJson& r) { SaleSets(r)[0]["basePrice"] = 99999999999ULL; },
                      "gameParameters.Balance.ResourcesBalance.resourceSellSets[0].basePrice", "out of range"}),
    [](const ::testing::TestParamInfo<BrokenContent>& p) { return p.param.name; });

TEST(BalanceLoader, TextThatIsNotJsonNamesTheFileAndWhere) {
    try {
        // The text ends inside an object. Parsing fails before a member can be named, which is why
        // entry is empty.
        BalanceLoader::Parse("{\"gameParameters\": {", "balance.json");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "balance.json");
        EXPECT_EQ(error.entry(), "");
        EXPECT_NE(error.problem().find("not valid JSON"), std::string::npos) << error.what();
        EXPECT_NE(error.problem().find("line 1"), std::string::npos) << error.what();
    }
}

TEST(BalanceLoader, AMissingFileNamesThePathItLookedAt) {
    // A folder this test never creates; the error has to carry the full path, with balance.json
    // added by Load.
    const auto nowhere = std::filesystem::temp_directory_path() / "hunt-no-such-content";
    try {
        BalanceLoader::Load(nowhere);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (nowhere / "balance.json").string());
        EXPECT_NE(error.problem().find("cannot open"), std::string::npos) << error.what();
    }
}

TEST(BalanceLoader, MembersWithADefaultMayBeLeftOutAndNotesAreAllowed) {
    OrderedJson root = ShippedBalance();
    // Drops one whole section and single members of others; for each the loader must keep the
    // value the structure starts with.
    root.erase("gameBaseParameters");
    root["gameParameters"].erase("HubCameraZoom");
    // A key with a leading underscore passes as a note, while the unknown key in the TypoInAKey
    // case is refused.
    root["gameParameters"]["_why"] = "tuned after the spring playtest";
    Balance(root).erase("MaxTasksCount");
    Balance(root)["EnemiesBalance"].erase("NeedLevelForHelpers");
    const GameStorage game = BalanceLoader::Parse(root.dump(), "balance.json");
    EXPECT_EQ(game.GameBaseParameters().ReRateUsDelta(), 259200);
    EXPECT_FLOAT_EQ(game.GameBaseParameters().TimeToInteractUI(), 0.3f);
    EXPECT_FLOAT_EQ(game.GameParameters().HubCameraZoom, 8.0f);
    EXPECT_EQ(game.GameParameters().Balance.MaxTasksCount, 3);
    EXPECT_EQ(game.GameParameters().Balance.EnemiesBalance.NeedLevelForHelpers, 4);
}

TEST(BalanceLoader, ReadsCurvesTangentsAndColoursAsWritten) {
    OrderedJson root = ShippedBalance();
    // Each key is time, value, incoming tangent, outgoing tangent. The line from 10 to 18 over two
    // levels has slope 4, and both tangents facing the gap are 4, so the curve is straight there
    // and gives 10 + 4 = 14 at level 2.
    Sets(root)[0]["BalanceCurve"] = OrderedJson::parse("[[1, 10, 0, 4], [3, 18, 4, 0]]");
    root["gameParameters"]["ColorWarrning"] = OrderedJson::parse("[0.5, 0.25, 1]");
    const GameStorage game = BalanceLoader::Parse(root.dump(), "balance.json");
    const AnimationCurve& curve = game.GameParameters().Balance.playerPropertySets[0].BalanceCurve;
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0], (Keyframe{1, 10, 0, 4}));
    EXPECT_EQ(curve.keys[1], (Keyframe{3, 18, 4, 0}));
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 14.0f) << "the straight line between the keys";
    EXPECT_EQ(game.GameParameters().ColorWarrning, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST(ContentLoader, FindsContentBesideTheProgramFirstThenTheSourceTree) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("hunt-content-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "content");
    EXPECT_EQ(ContentLoader::FindContentDirectory(folder), folder / "content");
    // Removes content but keeps the folder, so the second search starts in the same place and has
    // to fall back to the source tree.
    std::filesystem::remove_all(folder / "content");
    EXPECT_EQ(ContentLoader::FindContentDirectory(folder), kContent);
    // EXPECT does not end the test on failure, so this clean-up is still reached after a mismatch.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hunt
