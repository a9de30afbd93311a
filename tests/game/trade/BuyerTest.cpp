// The buyer: heads leave the bag one at a time at their kind's average stored value, each paid as
// five coins that land around the buyer and reach the inventory through the hero's stack.
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/GameManager.h"
#include "game/kit/BuildContext.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/resources/TradeFixture.h"
#include "game/trade/Buyer.h"
#include "game/trade/BuyerBuilder.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTargetBuyer.h"
#include "game/world/BarEventZone.h"

namespace hunt::test {
namespace {

// Fixture with one buyer who takes wolf heads and nothing else, standing six metres from the
// origin. The tests put priced heads in the bag, fire the zone and watch the bag, the coins and
// the markers.
class BuyerTest : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        Scene::BuildScope scope(*scene);
        GameObject& station = Make("Buyer_01");
        station.transform().SetPosition(Vector3(6.0f, 0.0f, 0.0f));
        GameObject& zone = Make("Zone", &station.transform());
        zone.transform().localPosition = Vector3(0.0f, 0.03f, 2.0f);
        // Inactive at first, so that a zone found active was opened by the buyer.
        zone.SetActive(false);
        const BuildContext context{*scene, container, storage, *playerStorage, ResourcesBuilder::BuiltInStorage()};
        buyer = &BuyerBuilder::Build(context, station.transform(), {ResourceType::Wolf_Head});
    }

    // Adds one head and then its price to the item's total. The two must stay in step, because a
    // head sells at total divided by count: after 10 and 13 the item holds 2 heads worth 23. The
    // resource goes in first, so that there is an item to price.
    void AddHead(ResourceType type, int price) {
        Inventory().AddResource(type, 1);
        Inventory().GetInventoryItem(type)->AddPrice(price);
    }
    // Raises the zone's channel directly, so a sale can be tested without the zone being shown or
    // the hero walking into it.
    void Fire() { buyer->eventZone->OnInteractedAction.Raise(); }
    // Dereferences the item, so a wolf head must have been added before. The tests still read it
    // after the last head is sold, with a count of 0.
    const InventoryItem& Wolves() { return *Inventory().GetInventoryItem(ResourceType::Wolf_Head); }

    Buyer* buyer = nullptr;
};

TEST_F(BuyerTest, TheZoneIsShownOnceThePlayerIsLoaded) {
    EXPECT_FALSE(buyer->eventZone->gameObject().activeSelf());
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_TRUE(buyer->eventZone->gameObject().activeSelf());
}

TEST_F(BuyerTest, HeadsAreSoldOneAtATimeAtTheirAverageValueForCoins) {
    AddHead(ResourceType::Wolf_Head, 10);
    AddHead(ResourceType::Wolf_Head, 13);
    Fire();
    // The first head left at once, at 23 / 2 = 11, leaving 12 for the last one.
    EXPECT_EQ(Wolves().Count, 1);
    // Integer division rounds the first price down, and the coin lost by rounding stays in the
    // total for the head that remains: 23 - 11 = 12.
    EXPECT_EQ(Wolves().TotalPrice, 12);
    Seconds(0.2f);
    EXPECT_EQ(Wolves().Count, 1) << "the next head waits for the coins of the first";
    // By now 0.6 seconds have passed since the zone fired, enough for the second head to follow.
    Seconds(0.4f);
    EXPECT_EQ(Wolves().Count, 0);
    EXPECT_EQ(Wolves().TotalPrice, 0);

    // Long enough for the coins of both heads to land, be picked up and be counted in the
    // inventory.
    Seconds(6.0f);
    EXPECT_FALSE(buyer->IsTrading());
    // Both heads are paid in full: 11 + 12.
    EXPECT_EQ(Coins(), 23);
    int soldMarkers = 0;
    // A negative count marks goods leaving the bag. One marker of -2 covers the whole sale instead
    // of one of -1 for each head.
    for (const auto& m : markers) {
        if (m.count < 0) {
            ++soldMarkers;
            EXPECT_EQ(m.count, -2);
            EXPECT_FLOAT_EQ(m.scale, 1.5f);
        }
    }
    EXPECT_EQ(soldMarkers, 1);
    EXPECT_TRUE(playerStorage->ConcretePlayerData->PlayerWorld.IsCompletedSellResources);
}

// A plain TEST, as CoinReward is static and needs no scene or buyer.
TEST(BuyerCoinRewardTest, ThePickUpsOfAHeadAddUpToItsPrice) {
    struct Case {
        int price;
        std::vector<int> rewards;
    };
    // The price is split evenly and the remainder goes one by one to the first coins: 23 is 5 * 4
    // + 3, so three coins are worth 5 and two are worth 4. A price of 4 leaves the last coin with
    // 0, and a negative price pays nothing.
    const std::vector<Case> cases = {
        {23, {5, 5, 5, 4, 4}}, {25, {5, 5, 5, 5, 5}}, {4, {1, 1, 1, 1, 0}}, {0, {0, 0, 0, 0, 0}}, {-3, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> rewards;
        for (int i = 0; i < 5; ++i) rewards.push_back(Buyer::CoinReward(c.price, 5, i));
        EXPECT_EQ(rewards, c.rewards) << "price " << c.price;
    }
}

TEST_F(BuyerTest, ACheapHeadStillPaysEveryCoinItIsWorth) {
    // Split over five coins, 3 becomes 1, 1, 1, 0, 0.
    AddHead(ResourceType::Wolf_Head, 3);
    Fire();
    Seconds(6.0f);
    EXPECT_EQ(Coins(), 3) << "below five coins a head used to pay nothing";
    EXPECT_EQ(Wolves().TotalPrice, 0);
}

TEST_F(BuyerTest, ABuyerWithNothingToBuyOnlySaysTheBagIsEmpty) {
    AddHead(ResourceType::Deer_Head, 40);  // this buyer takes wolves only
    Fire();
    Seconds(3.0f);
    EXPECT_EQ(Inventory().GetResourceCount(ResourceType::Deer_Head), 1);
    EXPECT_EQ(Coins(), 0);
    // Exactly one marker, so no sale marker was added beside the message. It also guards the index
    // below.
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].text, "BAG EMPTY");
    // Said on the screen as well, with the bag's icon.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "BAG EMPTY");
    EXPECT_EQ(notices[0].icon, "icon_bag_size");
    EXPECT_NEAR(markers[0].position.y, buyer->transform().position().y + 1.0f, 1e-4f);
    // The refused deal must not be recorded as a sale, since a load sets the tutorial's selling
    // step from this flag.
    EXPECT_FALSE(playerStorage->ConcretePlayerData->PlayerWorld.IsCompletedSellResources);
}

TEST_F(BuyerTest, MovingAwayStopsSellingAfterTheCurrentHead) {
    // Three heads worth 30 together, so each sells at 10 with no rounding.
    for (int price : {10, 10, 10}) AddHead(ResourceType::Wolf_Head, price);
    StartPlaying();
    // The first head leaves the bag at once, before the stick is pushed, so moving away can stop
    // the second and third but not this one.
    Fire();
    PushStick(Vector2(1.0f, 0.0f));
    Seconds(3.0f);
    ReleaseStick();
    EXPECT_FALSE(buyer->IsTrading());
    EXPECT_EQ(Wolves().Count, 2);
    EXPECT_EQ(Wolves().TotalPrice, 20);
    EXPECT_EQ(Coins(), 10) << "the head already sold is still paid";
    std::vector<int> sold;
    for (const auto& m : markers) {
        if (m.count < 0) sold.push_back(m.count);
    }
    // The marker counts the heads really sold, one, and not the three that were in the bag.
    EXPECT_EQ(sold, std::vector<int>{-1});
}

// During the tutorial the buyers open for the selling step (shared by both) and stay open once
// it is done; a sale does the step, and a load sets it from the record.
class BuyerTutorialTest : public BuyerTest {
protected:
    // The base SetUp has already built the buyer, so the tutorial's parts are added to the same
    // scene and the buyer is then joined to its step.
    void SetUp() override {
        BuyerTest::SetUp();
        Scene::BuildScope scope(*scene);
        controller = &Make("Tutorial").AddComponent<TutorialController>();
        controller->dependencyContainerSO = &container;
        Make("TutorialArrow").AddComponent<TutorialArrow>().dependencyContainerSO = &container;
        earlier = &Make("BoardStep").AddComponent<TutorialTarget>();
        earlier->dependencyContainerSO = &container;
        sell = &Make("SellStep").AddComponent<TutorialTargetBuyer>();
        sell->dependencyContainerSO = &container;
        // Puts the selling step behind the earlier one, which keeps its default priority.
        sell->Priority = 1;
        // Set before a test calls Start(), because the load raised there sets this step from the
        // record.
        buyer->tutorialTarget = sell;
    }
    // Load first, level start second: the steps take their state from the record before the
    // tutorial picks the current one.
    void Start() {
        GameManager::PlayerLoadedAction.Raise();
        GameManager::LevelStartAction.Raise();
    }
    bool ZoneShown() const { return buyer->eventZone->gameObject().activeSelf(); }

    TutorialController* controller = nullptr;
    TutorialTarget* earlier = nullptr;
    TutorialTargetBuyer* sell = nullptr;
};

TEST_F(BuyerTutorialTest, TheZoneWaitsForTheSellingStepAndStaysOpenAfterIt) {
    Start();
    EXPECT_FALSE(ZoneShown()) << "an earlier step is current";
    earlier->SetCompleted(true);
    EXPECT_TRUE(ZoneShown());
    AddHead(ResourceType::Wolf_Head, 10);
    Fire();
    // Enough for the sale to do the step. The test does not wait for the coins to be counted.
    Seconds(1.0f);
    EXPECT_TRUE(sell->IsCompleted) << "the sale did the step";
    EXPECT_TRUE(ZoneShown()) << "a done step keeps the zone open";
}

// The selling step is current and the zone fires, so the missing sale is all that keeps the step
// open.
TEST_F(BuyerTutorialTest, AnEmptyBagDoesNotDoTheStep) {
    Start();
    earlier->SetCompleted(true);
    Fire();
    Seconds(1.0f);
    EXPECT_FALSE(sell->IsCompleted);
}

TEST_F(BuyerTutorialTest, ALoadRestoresTheStepFromTheRecord) {
    // Written before Start(), as the load raised there is what reads it.
    playerStorage->ConcretePlayerData->PlayerWorld.IsCompletedSellResources = true;
    Start();
    EXPECT_TRUE(sell->IsCompleted);
    // The earlier step is never completed in this test, so the zone is open because its own step
    // is done, not because it is current.
    EXPECT_TRUE(ZoneShown()) << "open although an earlier step is still current";
}

}  // namespace
}  // namespace hunt::test
