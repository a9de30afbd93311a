/*
 * Checks the hero's saved progress at the level of plain records: property levels are looked up by
 * type and overwritten by an upgrade, while the smithy adds up coins beside a separate bought
 * flag. Each test builds its own record, so none depends on another's changes.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerBuildings.h"
#include "game/player/PlayerPropertiesValues.h"

namespace hunt {
namespace {

TEST(HeroProgressionRecords, ANewRecordHasEveryPropertyAtLevelOneInEnumOrder) {
    const PlayerPropertiesValues values;
    ASSERT_EQ(values.playerPropertyValues.size(), 3u);
    // The same index walks the stored list and the enum's list, which ties the stored order to the
    // enum's.
    for (std::size_t i = 0; i < AllPlayerPropertyTypes.size(); ++i) {
        EXPECT_EQ(values.playerPropertyValues[i].PlayerPropertyType, AllPlayerPropertyTypes[i]);
        EXPECT_EQ(values.GetPropertyLevel(AllPlayerPropertyTypes[i]), 1);
    }
}

TEST(HeroProgressionRecords, UpgradeSetsTheLevelItIsGivenAndTouchesNoOtherProperty) {
    PlayerPropertiesValues values;
    values.UpgradeProperty(PlayerPropertyType::FindRange, 3);
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::FindRange), 3);
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::AttackForce), 1);
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::BagSize), 1);
    values.UpgradeProperty(PlayerPropertyType::FindRange, 2);  // absolute, not a step
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::FindRange), 2);
}

TEST(HeroProgressionRecords, AStoredListWithoutAPropertyAnswersTheStartLevelAndTakesUpgrades) {
    PlayerPropertiesValues values;
    // Replaces the default list, leaving BagSize without an entry: reading it falls back to 1, and
    // upgrading it must make the new level stick without disturbing AttackForce.
    values.playerPropertyValues = {PlayerPropertyValue(PlayerPropertyType::AttackForce, 4)};
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::BagSize), 1);
    values.UpgradeProperty(PlayerPropertyType::BagSize, 2);
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::BagSize), 2);
    EXPECT_EQ(values.GetPropertyLevel(PlayerPropertyType::AttackForce), 4);
}

TEST(HeroProgressionRecords, TheSmithyCollectsCoinsUntilBought) {
    PlayerBuildings buildings;
    EXPECT_FALSE(buildings.SmithyData.IsBuyed);
    EXPECT_EQ(buildings.SmithyData.CollectedCoins, 0);
    buildings.SmithyData.AddCollectedCoins(25);
    // The second payment shows that the amount is added, 25 + 25 = 50, not overwritten.
    buildings.SmithyData.AddCollectedCoins(25);
    EXPECT_EQ(buildings.SmithyData.CollectedCoins, 50);
    buildings.SmithyData.SetBuyed(true);
    EXPECT_TRUE(buildings.SmithyData.IsBuyed);
}

}  // namespace
}  // namespace hunt
