/*
 * Checks the arithmetic of the balance tables on small hand-made curves, with no content file
 * involved. Values come from a curve at the level in the player's record and are truncated to int,
 * while head prices and the maximum are rounded to a multiple of 5. The fixture fills the tables,
 * connects the storage and loads a new player; tests then raise levels in the record and read the
 * results through the balance, which follows the record without being told.
 */
#include <gtest/gtest.h>

#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/player/PlayerStorage.h"

namespace hunt {
namespace {

// Tests here read these curves at a key or past the last one, so no result depends on how a curve
// runs between keys.
AnimationCurve Steps(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve curve;
    for (const auto& [time, value] : points) {
        curve.AddKey(time, value);
    }
    return curve;
}

// Title, icon and caption stay at their defaults; that is enough because these sets never pass
// through the loader's checks.
PlayerPropertySet PropertySet(PlayerPropertyType type, AnimationCurve balance, AnimationCurve price) {
    PlayerPropertySet set;
    set.PlayerPropertyType = type;
    set.BalanceCurve = std::move(balance);
    set.PriceCurve = std::move(price);
    return set;
}

// Hand-made tables over a loaded new player, so every number below can be checked by hand.
class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Balance& balance = game.gameParameters.Balance;
        // The attack curve ends at 12.9 but peaks at 17.5 on level 3, so taking the maximum from
        // the largest key instead of the last would show up. Fractions such as 12.9 tell
        // truncation from rounding.
        balance.playerPropertySets = {
            PropertySet(PlayerPropertyType::AttackForce, Steps({{1, 10.0f}, {2, 12.9f}, {3, 17.5f}, {10, 12.9f}}),
                        Steps({{1, 0}, {2, 62.5f}, {3, 99.99f}})),
            PropertySet(PlayerPropertyType::BagSize, Steps({{1, 2}, {5, 6}}), Steps({{1, 0}, {5, 300}})),
        };
        MonsterBalance wolf;
        wolf.Type = ResourceType::Wolf_Head;
        wolf.healthCurve = Steps({{2, 60.7f}, {3, 75.2f}, {4, 90}});
        wolf.damageCurve = Steps({{2, 6.9f}, {3, -3.7f}});
        balance.EnemiesBalance.monsterBalances = {wolf};
        balance.EnemiesBalance.robbersBalance.healthCurve = Steps({{0, 30.5f}, {1, 36.99f}});
        balance.EnemiesBalance.robbersBalance.damageCurve = Steps({{0, 3.2f}, {1, 4.8f}});
        balance.ResourcesBalance.resourceSellSets = {{ResourceType::Wolf_Head, 10, 1.5f},
                                                     {ResourceType::Deer_Head, 10, 1.25f}};
        game.ConnectPlayerStorage(storage);
        storage.LoadPlayer();
    }

    const Balance& balance() const { return game.gameParameters.Balance; }
    PlayerData& record() { return *storage.ConcretePlayerData; }

    MemoryPrefsStore store;
    PlayerStorage storage{store};
    GameStorage game;
};

TEST_F(BalanceTest, PropertyValuesAreTheCurveAtTheStoredLevelTruncated) {
    EXPECT_EQ(balance().GetCurrencyProprtyValue(PlayerPropertyType::AttackForce), 10);
    // The second argument is the level to store and not a number of levels to add: adding 2 to
    // level 1 would read 17.5.
    record().PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::AttackForce, 2);
    EXPECT_EQ(balance().GetCurrencyProprtyValue(PlayerPropertyType::AttackForce), 12) << "12.9 truncates to 12";
    EXPECT_EQ(balance().GetCurrencyProprtyValue(PlayerPropertyType::BagSize), 2);
    record().PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::BagSize, 5);
    EXPECT_EQ(balance().GetCurrencyProprtyValue(PlayerPropertyType::BagSize), 6);
    record().PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::BagSize, 9);
    EXPECT_EQ(balance().GetCurrencyProprtyValue(PlayerPropertyType::BagSize), 6) << "the curve holds its end";
}

TEST_F(BalanceTest, TheMaximumIsTheLastKeyRoundedToFive) {
    // 12.9 at the last key: 12.9 / 5 = 2.58 rounds to 3, so 15 (where the value itself gives 12).
    EXPECT_EQ(balance().GetMaxPropertyValue(PlayerPropertyType::AttackForce), 15);
    EXPECT_EQ(balance().GetMaxPropertyValue(PlayerPropertyType::BagSize), 5) << "6 / 5 = 1.2 rounds to 1";
}

TEST_F(BalanceTest, MaxLevelStartsAtTheLastKey) {
    const PlayerPropertySet& attack = *balance().GetPropertySet(PlayerPropertyType::AttackForce);
    EXPECT_FALSE(attack.IsMaxLevel(9));
    EXPECT_TRUE(attack.IsMaxLevel(10));
    EXPECT_TRUE(attack.IsMaxLevel(11));
}

TEST_F(BalanceTest, TheUpgradePriceIsTheNextLevelsCurveValueTruncatedThenRoundedToFive) {
    const PlayerPropertySet& attack = *balance().GetPropertySet(PlayerPropertyType::AttackForce);
    EXPECT_EQ(attack.GetPrice(2), 62);
    // 1 + 1 is the level being bought from level 1. Here 62.5 is cut to 62, and 62 / 5 = 12.4
    // rounds to 12, giving 60; below, 99 / 5 = 19.8 rounds to 20, giving 100.
    EXPECT_EQ(DependencyContainer::Round(static_cast<float>(attack.GetPrice(1 + 1))), 60);
    EXPECT_EQ(attack.GetPrice(3), 99);
    EXPECT_EQ(DependencyContainer::Round(static_cast<float>(attack.GetPrice(3))), 100);
}

TEST_F(BalanceTest, AMissingPropertySetFindsNone) {
    EXPECT_EQ(balance().GetPropertySet(PlayerPropertyType::FindRange), nullptr);
    EXPECT_EQ(balance().GetPropertySet(PlayerPropertyType::BagSize)->PlayerPropertyType, PlayerPropertyType::BagSize);
}

TEST_F(BalanceTest, HeadPricesMultiplyLevelByBasePriceThenByTheMultiplierAndRoundToFive) {
    const SellResourcesBalance& sell = balance().ResourcesBalance;
    EXPECT_EQ(sell.GetResourcePrice(ResourceType::Wolf_Head, 3), 45);  // 30 * 1.5
    // A tie goes to the even number of fives: 7.5 becomes 8 and 2.5 becomes 2. Rounding halves up
    // would give 15 for level 1.
    EXPECT_EQ(sell.GetResourcePrice(ResourceType::Deer_Head, 3), 40);  // 37.5 -> 7.5 fifths -> 8
    EXPECT_EQ(sell.GetResourcePrice(ResourceType::Deer_Head, 1), 10);  // 12.5 -> 2.5 fifths -> 2
    EXPECT_EQ(sell.GetResourcePrice(ResourceType::Wolf_Head, 0), 0);
    EXPECT_EQ(sell.GetSellSet(ResourceType::Coin), nullptr);
}

TEST_F(BalanceTest, MonsterValuesFollowTheSpeciesLevelAndAskingCreatesIt) {
    const EnemiesBalance& enemies = balance().EnemiesBalance;
    // The species has no entry in the record yet; this read adds it at level 2, which the checks
    // below look at.
    EXPECT_EQ(enemies.GetCurrencyMonsterHealth(ResourceType::Wolf_Head), 60) << "a first meeting is level 2";
    ASSERT_NE(record().PlayerWorld.GetResourceSet(ResourceType::Wolf_Head), nullptr);
    EXPECT_EQ(record().PlayerWorld.GetResourceSet(ResourceType::Wolf_Head)->Level, 2);
    EXPECT_EQ(enemies.GetCurrencyMonsterDamage(ResourceType::Wolf_Head), 6);

    record().PlayerWorld.AddMonsterLevel(ResourceType::Wolf_Head);
    // Now at level 3, 75.2 gives 75. For the damage, -3.7 gives -3, where rounding down would give
    // -4.
    EXPECT_EQ(enemies.GetCurrencyMonsterHealth(ResourceType::Wolf_Head), 75);
    EXPECT_EQ(enemies.GetCurrencyMonsterDamage(ResourceType::Wolf_Head), -3) << "truncation is toward zero";
    EXPECT_EQ(enemies.GetMonsterBalance(ResourceType::Demon_Head), nullptr);
}

TEST_F(BalanceTest, RobberValuesFollowTheRobbersLevel) {
    const EnemiesBalance& enemies = balance().EnemiesBalance;
    EXPECT_EQ(enemies.GetCurrencyEnemyHealth(), 30);
    EXPECT_EQ(enemies.GetCurrencyEnemyDamage(), 3);
    // Moves the robbers from level 0 to 1, so 36.99 is read as 36 and 4.8 as 4, with no rounding
    // up.
    record().PlayerWorld.AddRobbersLevel();
    EXPECT_EQ(enemies.GetCurrencyEnemyHealth(), 36);
    EXPECT_EQ(enemies.GetCurrencyEnemyDamage(), 4);
}

TEST(BalanceDefaults, AFreshAssetHoldsTheDocumentedDefaults) {
    // No loader runs, so these are the values the structures start with, and a file that leaves
    // such a member out ends up with them.
    const GameStorage game;
    EXPECT_FLOAT_EQ(game.GameBaseParameters().TimeToInteractUI(), 0.3f);
    EXPECT_EQ(game.GameBaseParameters().ReRateUsDelta(), 259200);
    EXPECT_EQ(game.GameBaseParameters().SecondReRateUsDelta(), 86400);
    EXPECT_FLOAT_EQ(game.GameParameters().HubCameraZoom, 8.0f);
    EXPECT_FLOAT_EQ(game.GameParameters().LocationCameraZoom, 13.0f);
    EXPECT_EQ(game.GameParameters().Balance.MaxTasksCount, 3);
    EXPECT_EQ(game.GameParameters().Balance.EnemiesBalance.NeedLevelForHelpers, 4);
    EXPECT_TRUE(game.GameParameters().Balance.ResourcesBalance.resourceSellSets.empty());
}

TEST(BalanceTruncation, WildCurveValuesSaturateInsteadOfOverflowing) {
    PlayerPropertySet set;
    // 3.0e9 is beyond the int maximum of 2147483647, and converting such a float directly is
    // undefined in C++, so the value has to be clamped first.
    set.BalanceCurve = Steps({{1, 3.0e9f}, {2, -3.0e9f}});
    EXPECT_EQ(set.GetValueByLevel(1), std::numeric_limits<int>::max());
    EXPECT_EQ(set.GetValueByLevel(2), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace hunt
