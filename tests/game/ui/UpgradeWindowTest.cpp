// The upgrade window: opening beside the game panel, pages and rows, buying levels, closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/UpgradeTutorialControl.h"
#include "game/ui/DrawList.h"
#include "game/ui/GameHudBuilder.h"
#include "game/ui/InventoryItemView.h"
#include "game/ui/InventoryList.h"
#include "game/ui/UpgradeWindowFixture.h"

namespace hunt::test {
namespace {

using Page = ItemView::UpgradeType;

// Drives the upgrade window the way a player does: coins are set, the window is opened beside the
// game panel, rows are found by property and their buttons clicked. A purchase is followed from
// the click through the purse, the property level and the announcement to the rebuilt row. Coins
// are set before the page is loaded, so that its buttons match the purse. Two further fixtures add
// a tutorial step that limits what can be bought, and the HUD whose coin counter must stay
// visible.
class UpgradeWindowTest : public UpgradeWindowFixture {};

TEST_F(UpgradeWindowTest, OpensBesideTheGamePanelOnTheUpgradePage) {
    EXPECT_FALSE(WindowOpen()) << "hidden until the switcher shows it";
    EXPECT_EQ(Window().itemUpgrades.size(), 10u) << "ten pooled rows made up front";
    Open();
    EXPECT_TRUE(WindowOpen());
    EXPECT_TRUE(gamePanel->IsShown()) << "shown along, not alone";
    EXPECT_FLOAT_EQ(Window().windowTransform->anchoredPosition.y, 0.0f);
    EXPECT_EQ(Window().currencyPage, Page::Upgrade);
    EXPECT_NE(Row(PlayerPropertyType::AttackForce), nullptr);
    EXPECT_NE(Row(PlayerPropertyType::FindRange), nullptr);
    EXPECT_EQ(Row(PlayerPropertyType::BagSize), nullptr) << "the bag is on the Personal page";
    // Counts active rows whatever they show, so it also proves that the other eight pooled rows
    // are hidden.
    EXPECT_EQ(ShownRows(), 2);
    ASSERT_FALSE(cameraRequests.empty());
    EXPECT_EQ(cameraRequests.back(), CameraType::Store);
}

TEST_F(UpgradeWindowTest, RowsEnterOneAfterAnotherWithAnOvershoot) {
    // Raised directly because Open() waits 1.5 s, by which time the entrance would be over. The
    // rows are already filled when Raise returns, so they can be looked up before a frame runs.
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
    RectTransform& first = *Row(PlayerPropertyType::AttackForce)->container;
    RectTransform& second = *Row(PlayerPropertyType::FindRange)->container;
    // The first row is near its peak while the second is only 0.15 s into its own move. The
    // tolerance of 6 allows for a frame that does not land exactly on the peak.
    Seconds(0.3f);
    EXPECT_NEAR(first.anchoredPosition.y, ItemView::kOvershootY, 6.0f) << "the first row reaches its overshoot";
    EXPECT_LT(second.anchoredPosition.y, first.anchoredPosition.y) << "the second starts 0.15 s later";
    // At 0.8 s in total, both rows have settled at their resting place.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(first.anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(second.anchoredPosition.y, 0.0f);
}

// At level 2 the price curve gives 23.5, cut to 23 and rounded to 25. The value curve gives 15.25,
// cut to 15, which is 5 more than the 10 of level 1.
TEST_F(UpgradeWindowTest, RowShowsLevelPriceAndGain) {
    SetCoins(100);
    Open();
    ItemView& row = *Row(PlayerPropertyType::AttackForce);
    EXPECT_EQ(row.levelText->text, "lv 1");
    EXPECT_EQ(row.priceText->text, "25") << "23 rounded to 5";
    EXPECT_EQ(row.captionText->text, "now 10, next +5");
    EXPECT_EQ(row.titleText->text, "Title");
    EXPECT_TRUE(row.buttonUpgrade->interactable);
}

TEST_F(UpgradeWindowTest, LastLevelShowsMaxAndCannotBeBought) {
    SetCoins(1000);
    // Puts the property at its last level before the window opens. The curve ends at 8.5 there,
    // which is shown as 8.
    Record().PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::FindRange, 3);
    Open();
    ItemView& row = *Row(PlayerPropertyType::FindRange);
    EXPECT_EQ(row.levelText->text, "MAX");
    EXPECT_EQ(row.priceText->text, "-");
    EXPECT_EQ(row.captionText->text, "now 8, next +max");
    // Refused despite 1000 coins, so it is the level and not the purse that blocks the click.
    EXPECT_FALSE(row.buttonUpgrade->Click());
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(UpgradeWindowTest, PersonalPageListsItsOwnRowsAndMarksWhatCanBePaid) {
    // Chosen to fall between the bag's two prices. With 29 coins both the mark and the button
    // would be off, with 31 both would be on; only 30 tells the two rules apart.
    SetCoins(30);  // bag 30 (unrounded 31 for the mark), attack 25 (23), find range 15 (17)
    Open();
    PageButton& upgradePage = Window().pageButtons[0];
    PageButton& personalPage = Window().pageButtons[1];
    EXPECT_TRUE(upgradePage.notifyTransform->activeSelf());
    EXPECT_FALSE(personalPage.notifyTransform->activeSelf())
        << "the mark compares with the unrounded price 31, even though the row's button takes 30";
    ASSERT_TRUE(personalPage.button->Click());
    EXPECT_EQ(Window().currencyPage, Page::Personal);
    EXPECT_EQ(VibrationController::lastMilliseconds, 20);
    EXPECT_EQ(ShownRows(), 1);
    ASSERT_NE(Row(PlayerPropertyType::BagSize), nullptr);
    EXPECT_TRUE(Row(PlayerPropertyType::BagSize)->buttonUpgrade->interactable) << "30 coins pay the rounded 30";
    EXPECT_EQ(Row(PlayerPropertyType::AttackForce), nullptr);
}

// While the tutorial's step is an upgrade the player can pay, its row alone can be bought.
class UpgradeWindowTutorialTest : public UpgradeWindowFixture {
protected:
    void SetUp() override {
        UpgradeWindowFixture::SetUp();
        Scene::BuildScope scope(*scene);
        controller = &Make("Tutorial").AddComponent<TutorialController>();
        controller->dependencyContainerSO = &dependencies;
        Make("TutorialArrow").AddComponent<TutorialArrow>().dependencyContainerSO = &dependencies;
        step = &Make("UpgradeStep").AddComponent<TutorialTarget>();
        step->dependencyContainerSO = &dependencies;
        auto& control = Make("UpgradeControl").AddComponent<UpgradeTutorialControl>();
        control.dependencyContainerSO = &dependencies;
        // A borrowed pointer. The base TearDown destroys the scene before it resets the storage,
        // so the component never outlives what it points to.
        control.playerStorageSO = playerStorage.get();
        control.TargetProperty = PlayerPropertyType::AttackForce;
        control.TutorialTarget = step;
    }
    // Row gives null for a property that is not on the current page, so this and Buyable may only
    // be asked about rows that are shown.
    bool Hand(PlayerPropertyType type) { return Row(type)->tutorialHand->activeSelf(); }
    bool Buyable(PlayerPropertyType type) { return Row(type)->buttonUpgrade->interactable; }

    TutorialController* controller = nullptr;
    TutorialTarget* step = nullptr;
};

TEST_F(UpgradeWindowTutorialTest, OnlyTheStepsRowCanBeBoughtOnceItIsAffordable) {
    GameManager::LevelStartAction.Raise();
    SetCoins(20);  // attack costs 25, find range 15
    Open();
    EXPECT_FALSE(Hand(PlayerPropertyType::AttackForce)) << "not affordable yet: no hand";
    EXPECT_TRUE(Buyable(PlayerPropertyType::FindRange)) << "and nothing is held back";

    // Showing the game panel alone closes the window, so the second Open starts afresh with the
    // new purse.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    // After 25 for the attack level, 20 coins remain, still enough for the find range at 15. That
    // is why its button can come back once the step is done.
    SetCoins(45);  // enough for both, one after the other
    Open();
    EXPECT_TRUE(Hand(PlayerPropertyType::AttackForce));
    EXPECT_TRUE(Buyable(PlayerPropertyType::AttackForce));
    EXPECT_FALSE(Hand(PlayerPropertyType::FindRange));
    EXPECT_FALSE(Buyable(PlayerPropertyType::FindRange)) << "affordable, but not the tutorial's row";

    ASSERT_TRUE(Row(PlayerPropertyType::AttackForce)->buttonUpgrade->Click());
    Seconds(0.5f);
    EXPECT_TRUE(step->IsCompleted) << "level 2 bought";
    EXPECT_TRUE(Buyable(PlayerPropertyType::FindRange)) << "the step is done: every affordable row again";
}

struct BuyCase {
    PlayerPropertyType type;
    Page page;
    // The price after rounding to 5. The two values that follow are whole numbers cut from the
    // curve: the find range at level 2 is 6.25 and counts as 6.
    int price;
    int valueBefore;
    int valueAfter;
};

TEST_F(UpgradeWindowTest, BuyingALevelSpendsTheRoundedPriceAndRaisesTheProperty) {
    const std::vector<BuyCase> cases = {
        {PlayerPropertyType::AttackForce, Page::Upgrade, 25, 10, 15},
        {PlayerPropertyType::FindRange, Page::Upgrade, 15, 4, 6},
        {PlayerPropertyType::BagSize, Page::Personal, 30, 3, 5},
    };
    std::vector<PlayerPropertyType> announced;
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Subscribe(this,
                                                            [&](PlayerPropertyType t) { announced.push_back(t); });
    Open();
    // Reads through to the connected player record, so the same reference gives the old value
    // before the click and the new one after it.
    const Balance& balance = gameStorage.gameParameters.Balance;
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Refilled for each case, so every purchase can be checked against 100 on its own.
        SetCoins(100);
        Window().LoadWindow(c.page, false);
        EXPECT_EQ(balance.GetCurrencyProprtyValue(c.type), c.valueBefore);
        ItemView& row = *Row(c.type);
        ASSERT_TRUE(row.buttonUpgrade->Click());
        EXPECT_EQ(Coins(), 100 - c.price);
        EXPECT_EQ(Record().PlayerPropertiesValues.GetPropertyLevel(c.type), 2);
        EXPECT_EQ(balance.GetCurrencyProprtyValue(c.type), c.valueAfter);
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back(), c.type);
        EXPECT_EQ(VibrationController::lastMilliseconds, 20);
        EXPECT_EQ(Window().currencyPage, c.page) << "the page is rebuilt in place";
        // Looked up again because the page has been rebuilt, and the property need not be in the
        // same pooled row as before.
        ItemView& after = *Row(c.type);
        EXPECT_EQ(after.levelText->text, "lv 2") << "rebuilt with the new level";
        EXPECT_FLOAT_EQ(after.container->anchoredPosition.y, 0.0f) << "no entrance after a purchase";
    }
    // Three purchases, three announcements: none is doubled.
    EXPECT_EQ(announced.size(), cases.size());
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.UnsubscribeAll(this);
}

TEST_F(UpgradeWindowTest, ALevelYouCannotAffordIsRefused) {
    // Lies between the unrounded 23 and the rounded 25, so this also proves that the button uses
    // the rounded price.
    SetCoins(24);  // attack costs 25 after rounding
    Open();
    ItemView& row = *Row(PlayerPropertyType::AttackForce);
    EXPECT_FALSE(row.buttonUpgrade->interactable);
    EXPECT_FALSE(row.buttonUpgrade->Click());
    EXPECT_EQ(Coins(), 24);
    EXPECT_EQ(Record().PlayerPropertiesValues.GetPropertyLevel(PlayerPropertyType::AttackForce), 1);
    EXPECT_TRUE(Row(PlayerPropertyType::FindRange)->buttonUpgrade->interactable) << "15 is affordable";
}

TEST_F(UpgradeWindowTest, CloseReturnsToTheGamePanel) {
    Open();
    // Clears what was counted so far, so that the 20 checked below comes from the close button.
    VibrationController::ResetCounters();
    ASSERT_TRUE(Window().buttonClose->Click());
    EXPECT_TRUE(gamePanel->IsShown());
    EXPECT_EQ(VibrationController::lastMilliseconds, 20);
    // The camera is sent back at the click, while the window is still sliding out.
    EXPECT_EQ(cameraRequests.back(), CameraType::GameCamera);
    EXPECT_TRUE(WindowOpen()) << "slides out first";
    // The slide's own duration plus a small margin; only after it is the container switched off.
    Seconds(Window().animationDuration + 0.1f);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FLOAT_EQ(Window().windowTransform->anchoredPosition.y, UIUpgradeBuild::kHiddenY);
}

// The coin counter of the HUD while the player shops: in sight beside the window (nothing but the
// light dim drawn over it) and counting down when a level is bought.
class UpgradeWindowWithHudTest : public UpgradeWindowFixture {
protected:
    void SetUp() override {
        UpgradeWindowFixture::SetUp();
        // The container was made by CreateUIObject, so its transform is a RectTransform and the
        // unchecked cast holds. It is stretched over the canvas before the HUD is built into it.
        auto& container = static_cast<RectTransform&>(gamePanel->panelContainer->transform());
        container.StretchToParent();
        hud = GameHudBuilder::Build(Context(), *gamePanel, container);
    }

    InventoryItemView& CoinRow() {
        for (const Ref<InventoryItemView>& row : hud.inventoryList->inventoryItems) {
            if (row->ResourceType == ResourceType::Coin) return *row;
        }
        // Ends the test with a clear message instead of handing back a reference to nothing.
        throw std::logic_error("the list has no coin row");
    }

    /// Names of what is drawn over the coin row's icon, with more than a faint alpha.
    std::vector<std::string> DrawnOverTheCoins() {
        // The list is in drawing order, so whatever comes after the icon is painted on top of it.
        const std::vector<WidgetDrawItem> drawn = DrawList(*scene);
        const Graphic* icon = CoinRow().iconImage.get();
        auto at = std::find_if(drawn.begin(), drawn.end(), [&](const WidgetDrawItem& i) { return i.graphic == icon; });
        // Gives back a text instead of an empty list, because an empty list means "nothing covers
        // the coins" and would let a missing icon pass.
        if (at == drawn.end()) return {"(the coins are not drawn)"};
        const Rect coins = ScreenRectOf(*at);
        std::vector<std::string> over;
        for (auto item = at + 1; item != drawn.end(); ++item) {
            // An item must both touch the icon's rectangle and have an alpha above 0.5, so the
            // window's light dim does not count as cover.
            if (Overlap(ScreenRectOf(*item), coins) && item->color.a > 0.5f) {
                over.push_back(item->graphic->gameObject().name);
            }
        }
        return over;
    }

    GameHudBuilder::Built hud;
};

TEST_F(UpgradeWindowWithHudTest, CoinCounterStaysInSightAndCountsDownWhenALevelIsBought) {
    SetCoins(100);
    Open();
    ASSERT_TRUE(CoinRow().gameObject().activeInHierarchy());
    // Compared through the row's own FormatCount, so the test does not depend on how numbers are
    // written.
    EXPECT_EQ(CoinRow().countText->text, CoinRow().FormatCount(100));
    EXPECT_EQ(DrawnOverTheCoins(), std::vector<std::string>{}) << "the window covers the coins";

    ASSERT_TRUE(Row(PlayerPropertyType::AttackForce)->buttonUpgrade->Click());
    // Waits out the counting animation with half a second to spare, so the final number is read
    // and not one on the way from 100 to 75.
    Seconds(InventoryItemView::kCountSeconds + 0.5f);
    ASSERT_TRUE(CoinRow().gameObject().activeInHierarchy());
    EXPECT_EQ(CoinRow().countText->text, CoinRow().FormatCount(75)) << "25 paid";
    EXPECT_TRUE(WindowOpen()) << "still shopping";
    // Checked again because the purchase has rebuilt the page, and the new rows must not cover the
    // counter either.
    EXPECT_EQ(DrawnOverTheCoins(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hunt::test
