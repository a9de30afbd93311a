/*
 * Exercises the inventory rows of the HUD: which rows are visible, how a count rolls and shakes to
 * its new value, and how the label for a gain or loss pops up. Inventory changes reach a row
 * through the list's timed passes, so those tests wait before reading it. Where exact timing
 * matters, a test switches the passes off and calls Config itself, or raises the movement channel,
 * which acts at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ResourcesStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/ui/InventoryItemView.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

class InventoryRowsTest : public test::HudFixture {
protected:
    // Searches the rows one by one. A missing row throws, which fails the test at that point and
    // spares callers a null check.
    InventoryItemView& Row(ResourceType type) {
        for (auto& row : hud.inventoryList->inventoryItems) {
            if (row->ResourceType == type) return *row;
        }
        throw std::runtime_error("no row");
    }
    // PlainText leaves out the markup: "<size=40>x</size>12" reads as "x12".
    std::string Shown(ResourceType type) { return Row(type).countText->PlainText(); }
};

TEST_F(InventoryRowsTest, RowsShowHeldResourcesAndHideEmptyOnes) {
    for (auto& row : hud.inventoryList->inventoryItems)
        EXPECT_FALSE(row->gameObject().activeSelf()) << "hidden at start";
    PlayerInventory& inventory = Record().PlayerInventory;
    inventory.AddResource(ResourceType::Coin, 12);
    inventory.AddResource(ResourceType::Wolf_Head, 2);
    inventory.AddResource(ResourceType::Deer_Head, 1);
    inventory.DropResource(ResourceType::Deer_Head, 1);  // held once, now 0: its entry stays
    Seconds(1.0f);

    EXPECT_TRUE(Row(ResourceType::Coin).gameObject().activeSelf());
    EXPECT_EQ(Shown(ResourceType::Coin), "x12");
    EXPECT_EQ(Row(ResourceType::Coin).countText->text, "<size=40>x</size>12");
    EXPECT_EQ(Shown(ResourceType::Wolf_Head), "x2");
    EXPECT_EQ(Row(ResourceType::Wolf_Head).iconImage->sprite,
              ResourcesBuilder::BuiltInStorage().Resources.GetResource(ResourceType::Wolf_Head)->Icon);
    EXPECT_FALSE(Row(ResourceType::Deer_Head).gameObject().activeSelf()) << "a count of 0 is not listed";
    EXPECT_FALSE(Row(ResourceType::Demon_Head).gameObject().activeSelf()) << "never held";

    inventory.DropResource(ResourceType::Coin, 12);
    // This wait is shorter than the 0.3 s roll, so an emptied row has to hide without first
    // counting down to 0.
    Seconds(0.2f);
    EXPECT_FALSE(Row(ResourceType::Coin).gameObject().activeSelf()) << "gone at the next pass";
}

TEST_F(InventoryRowsTest, ChangedCountRollsOver0_3SecondsAndShakesTheLabel) {
    hud.inventoryList->SetEnabled(false);  // no passes: the row is driven by hand
    InventoryItemView& row = Row(ResourceType::Coin);
    Transform& label = row.countText->transform();
    row.Config(InventoryItem(ResourceType::Coin, 10));
    EXPECT_TRUE(row.gameObject().activeSelf());

    bool shook = false;
    for (int frame = 0; frame < 9; ++frame) {  // 0.15 s
        Frames(1);
        // Sampled on every frame, because a shaking label may pass through full size at the one
        // moment a single check would look.
        shook = shook || label.localScale != Vector3(1.0f);
    }
    // Nine frames are 0.15 s, half of the 0.3 s roll, so the count must lie strictly between 0 and
    // 10. The next 0.2 s carries it past the end.
    EXPECT_GT(row.currencyCount, 0);
    EXPECT_LT(row.currencyCount, 10) << "still rolling half way";
    EXPECT_TRUE(shook);
    Seconds(0.2f);
    EXPECT_EQ(row.currencyCount, 10);
    EXPECT_EQ(row.countText->PlainText(), "x10");
    EXPECT_EQ(label.localScale, Vector3(1.0f)) << "the shake ends at full size";

    row.Config(InventoryItem(ResourceType::Coin, 10));
    EXPECT_FALSE(row.countTween.IsActive()) << "the same count does not roll again";

    // A restart mid-roll carries on from the value shown, and the label ends at full size.
    row.Config(InventoryItem(ResourceType::Coin, 40));
    // Six frames are 0.1 s, a third of the roll, so the value shown is still short of 40 when the
    // same target is given again.
    Frames(6);
    const int midway = row.currencyCount;
    row.Config(InventoryItem(ResourceType::Coin, 40));
    Frames(1);
    // A roll restarted from the old count of 10 would drop below midway here; one that carries on
    // from the shown value cannot.
    EXPECT_GE(row.currencyCount, midway);
    Seconds(0.35f);
    EXPECT_EQ(row.currencyCount, 40);
    EXPECT_EQ(label.localScale, Vector3(1.0f));
}

TEST_F(InventoryRowsTest, ContinuousPassesStillReachTheNewCount) {
    Record().PlayerInventory.AddResource(ResourceType::Coin, 7);
    Seconds(0.5f);
    // 7 + 93 makes the target 100. Passes come more often than a roll takes, so if each restart
    // went back to 7 the count could stay short of 100.
    Record().PlayerInventory.AddResource(ResourceType::Coin, 93);
    Seconds(1.5f);  // passes restart the roll every cycle until it lands
    EXPECT_EQ(Row(ResourceType::Coin).currencyCount, 100);
    EXPECT_EQ(Shown(ResourceType::Coin), "x100");
}

TEST_F(InventoryRowsTest, MovementLabelPopsUpThenFades) {
    struct Case {
        int count;
        const char* text;
    };
    // Zero counts as a gain and gets a plus sign, while a negative number brings its own minus.
    // The cases reuse one row, so the second and third also prove that a label already faded and
    // folded comes back fully opaque.
    for (const Case& c : {Case{5, "+5"}, Case{0, "+0"}, Case{-3, "-3"}}) {
        InventoryItemView& row = Row(ResourceType::Wolf_Head);
        InventoryList::ShowResourceMovementAction.Raise(ResourceType::Wolf_Head, c.count);
        RectTransform& pop = *row.movementResourceContainer;
        EXPECT_EQ(row.movementResourceText->text, c.text);
        EXPECT_FLOAT_EQ(row.movementResourceText->color.a, 1.0f);
        Seconds(0.32f);
        EXPECT_NEAR(pop.localScale.x, 1.0f, 1e-4f) << c.text;
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(pop.localScale.x, 0.0f) << c.text << ": faded and folded away";
        EXPECT_NEAR(row.movementResourceText->color.a, 0.0f, 1e-4f);
    }
    // The value 99 matches no row. There is no expectation to check; the test passes if the raise
    // returns normally.
    InventoryList::ShowResourceMovementAction.Raise(static_cast<ResourceType>(99), 1);  // no row: ignored
}

}  // namespace
}  // namespace hunt
