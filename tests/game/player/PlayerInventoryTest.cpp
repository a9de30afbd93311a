/*
 * Runs PlayerInventory through adds, drops, sales and sums, and checks the entry list behind them.
 * An entry appears on the first add of its type and stays until Clear, even at count 0. Count is
 * what is held now, while Total sums what was added and ignores drops. The value of sold heads is
 * kept separately in TotalPrice, which the seller has to adjust before dropping the head.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerInventory.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

using InventoryTest = test::PlayerRecordFixture;

TEST_F(InventoryTest, CountsGrowAndShrinkWhileTotalOnlyGrows) {
    PlayerInventory inventory;
    inventory.AddResource(ResourceType::Coin, 3);
    ASSERT_EQ(inventory.inventoryItems.size(), 1u);
    EXPECT_EQ(inventory.inventoryItems[0], InventoryItem(ResourceType::Coin, 3));

    inventory.AddResource(ResourceType::Coin, 2);
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), 5);
    EXPECT_EQ(inventory.GetInventoryItem(ResourceType::Coin)->Total, 5);

    EXPECT_TRUE(inventory.DropResource(ResourceType::Coin, 4));
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), 1);
    EXPECT_EQ(inventory.GetInventoryItem(ResourceType::Coin)->Total, 5);

    // Dropping more than held stops at 0 and still counts as done.
    EXPECT_TRUE(inventory.DropResource(ResourceType::Coin, 4));
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), 0);
    EXPECT_EQ(inventory.GetInventoryItem(ResourceType::Coin)->Total, 5);
    test::ExpectNoListenersLeft();
}

TEST_F(InventoryTest, AnEntryDroppedToZeroKeepsItsPlace) {
    PlayerInventory inventory;
    inventory.AddResource(ResourceType::Wolf_Head, 1);
    inventory.AddResource(ResourceType::Coin, 10);
    // The entry stays at index 0 with Count 0 instead of being erased. The later add of a
    // Wolf_Head therefore finds it, giving Count 1 and Total 2, and the list ends with three
    // entries rather than four.
    inventory.DropResource(ResourceType::Wolf_Head, 1);
    inventory.AddResource(ResourceType::Deer_Head, 2);
    inventory.AddResource(ResourceType::Wolf_Head, 1);

    ASSERT_EQ(inventory.inventoryItems.size(), 3u);
    EXPECT_EQ(inventory.inventoryItems[0].ResourceType, ResourceType::Wolf_Head);
    EXPECT_EQ(inventory.inventoryItems[0].Count, 1);
    EXPECT_EQ(inventory.inventoryItems[0].Total, 2);
    EXPECT_EQ(inventory.inventoryItems[1].ResourceType, ResourceType::Coin);
    EXPECT_EQ(inventory.inventoryItems[2].ResourceType, ResourceType::Deer_Head);
}

TEST_F(InventoryTest, DroppingATypeNeverHeldChangesNothing) {
    PlayerInventory inventory;
    inventory.AddResource(ResourceType::Coin, 3);
    EXPECT_FALSE(inventory.DropResource(ResourceType::Demon_Head, 1));
    EXPECT_EQ(inventory.inventoryItems.size(), 1u);
    // Asking for the count of a missing type gives 0, but asking for its entry gives null, so a
    // caller that isn't sure the type was ever added must check the pointer first.
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Demon_Head), 0);
    EXPECT_EQ(inventory.GetInventoryItem(ResourceType::Demon_Head), nullptr);
}

TEST_F(InventoryTest, AddAppliesAnyCountUnchanged) {
    PlayerInventory inventory;
    // Even an add of 0 creates the entry.
    inventory.AddResource(ResourceType::Coin, 0);
    EXPECT_EQ(inventory.inventoryItems.size(), 1u);
    inventory.AddResource(ResourceType::Coin, -4);
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), -4);
    EXPECT_EQ(inventory.GetInventoryItem(ResourceType::Coin)->Total, -4);
    // A drop never leaves a negative count behind.
    inventory.DropResource(ResourceType::Coin, 1);
    // The subtraction gives -4 - 1 = -5, which is raised to 0.
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), 0);
}

TEST_F(InventoryTest, HeadsSellAtTheirAverageValue) {
    PlayerInventory inventory;
    for (int price : {20, 25}) {
        inventory.AddResource(ResourceType::Wolf_Head, 1);
        inventory.GetInventoryItem(ResourceType::Wolf_Head)->AddPrice(price);
    }
    // This reference stays usable through the sales below because dropping heads, even to 0,
    // leaves their entry in the list.
    InventoryItem& heads = *inventory.GetInventoryItem(ResourceType::Wolf_Head);
    EXPECT_EQ(heads.TotalPrice, 45);

    // What a buyer does per head: pay the average, take it out of the value, drop the head.
    const auto sellOne = [&] {
        // Integer division rounds down: 45 / 2 pays 22 and leaves 23, which the last head then
        // pays in full, so no value is lost. The zero check guards the division once all heads are
        // gone.
        const int paid = heads.Count == 0 ? 0 : heads.TotalPrice / heads.Count;
        // The price is worked out and removed while the head still counts. Dropping first would
        // divide 45 by 1 and pay everything for the first head.
        heads.AddPrice(-paid);
        inventory.DropResource(ResourceType::Wolf_Head, 1);
        return paid;
    };
    EXPECT_EQ(sellOne(), 22);
    EXPECT_EQ(heads.TotalPrice, 23);
    EXPECT_EQ(sellOne(), 23);
    EXPECT_EQ(heads.TotalPrice, 0);
    EXPECT_EQ(heads.Count, 0);
}

TEST_F(InventoryTest, CountByTypesSumsEachListedEntryOnce) {
    PlayerInventory inventory;
    inventory.AddResource(ResourceType::Coin, 100);
    inventory.AddResource(ResourceType::Wolf_Head, 2);
    inventory.AddResource(ResourceType::Cyclop_Head, 1);
    inventory.AddResource(ResourceType::Deer_Head, 3);

    const std::vector<ResourceType> heads(HeadResourceTypes.begin(), HeadResourceTypes.end());
    // 2 wolves, 1 cyclop and 3 deer make 6. The 100 coins are held too but aren't in the list of
    // head types, so they don't count.
    EXPECT_EQ(inventory.GetResourceCountByTypes(heads), 6);
    // The type is listed twice but its entry is added once, giving 2 and not 4.
    EXPECT_EQ(inventory.GetResourceCountByTypes({ResourceType::Wolf_Head, ResourceType::Wolf_Head}), 2);
    EXPECT_EQ(inventory.GetResourceCountByTypes({}), 0);
    EXPECT_EQ(inventory.GetResourceCountByTypes({ResourceType::Demon_Head}), 0);
}

TEST_F(InventoryTest, ClearRemovesEveryEntry) {
    PlayerInventory inventory;
    inventory.AddResource(ResourceType::Coin, 1);
    inventory.AddResource(ResourceType::Deer_Head, 1);
    inventory.Clear();
    EXPECT_TRUE(inventory.inventoryItems.empty());
    EXPECT_EQ(inventory.GetResourceCount(ResourceType::Coin), 0);
}

}  // namespace
}  // namespace hunt
