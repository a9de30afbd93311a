// The smithy: paying the construction site in chunks until it is built, and the built smithy
// opening the upgrade window. The stations are made the way the hub makes them (a station node
// with an inactive "Zone" child, the smithy itself inactive) and wired by SmithyBuilder.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/Text.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/GameManager.h"
#include "game/resources/ResourcePoolController.h"
#include "game/trade/Smithy.h"
#include "game/trade/SmithyBuild.h"
#include "game/trade/SmithyBuilder.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/ui/UpgradeWindowFixture.h"
#include "game/world/BarEventZone.h"

namespace hunt::test {
namespace {

// Builds the two hub stations on top of the upgrade window fixture, so the smithy has a real
// player record, purse and window to work with. A test first writes the stored building and the
// coins, then raises PlayerLoadedAction so that the stations take their state from the record, and
// then fires a zone as if the hero stood in it. Payment runs over many frames, and its effects are
// read back from the record, the purse and the count of flown coins. The tutorial variant at the
// end adds two steps and ties the construction site to the second.
class SmithyTest : public UpgradeWindowFixture {
protected:
    void SetUp() override {
        // Comes first because the scene, the player record and everything Context() hands to the
        // builder are made there.
        UpgradeWindowFixture::SetUp();
        Scene::BuildScope scope(*scene);
        GameObject& hub = Make("Hub");
        site = &Station(hub, "SmithyConstructionSite");
        smithy = &Station(hub, "Smithy");
        smithy->SetActive(false);
        stations = SmithyBuilder::Build(Context(), site->transform(), smithy->transform());
        // Counts the coins sent flying, one per call, and ignores the arguments. The listener
        // captures this, so TearDown removes it by its id before the base fixture is taken down.
        coinsId = ResourcePoolController::PlayResourceMoveWithJumpAction.Subscribe(
            this, [this](Vector3, Transform*, ResourceType, std::function<void()>, bool, float) { ++flownCoins; });
    }
    void TearDown() override {
        ResourcePoolController::PlayResourceMoveWithJumpAction.Unsubscribe(this, coinsId);
        UpgradeWindowFixture::TearDown();
    }

    GameObject& Station(GameObject& hub, const char* name) {
        GameObject& station = Make(name, &hub.transform());
        GameObject& zone = Make("Zone", &station.transform());
        zone.transform().localPosition = Vector3(0.0f, 0.03f, 2.0f);
        zone.SetActive(false);
        return station;
    }

    // A reference into the live player record: assigning through it changes what the stations read
    // at the next load.
    SmithyData& Data() { return Record().PlayerBuildings.SmithyData; }
    BarEventZone& SiteZone() { return *stations.build->eventZone; }

    /// Fires the pay zone and runs until the payment routine is over, noting each chunk paid.
    std::vector<int> PayAll() {
        std::vector<int> chunks;
        // Taken before the zone fires, because the first chunk is booked inside the Raise call.
        // The Watch right after it notes that chunk before any frame runs.
        int collected = Data().CollectedCoins;
        SiteZone().OnInteractedAction.Raise();
        Watch(chunks, collected);
        // Always runs 1800 frames instead of stopping at a pause, so a late or surplus chunk would
        // show up as well.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Frames(1);
            Watch(chunks, collected);
        }
        return chunks;
    }
    // Turns the running total into single payments: a total going from 25 to 50 is noted as 25.
    // Called after each frame, since two chunks booked between calls would be noted as one.
    void Watch(std::vector<int>& chunks, int& collected) {
        if (Data().CollectedCoins == collected) return;
        chunks.push_back(Data().CollectedCoins - collected);
        collected = Data().CollectedCoins;
    }

    GameObject* site = nullptr;
    GameObject* smithy = nullptr;
    SmithyStations stations;
    ListenerId coinsId = kNoListener;
    int flownCoins = 0;
};

// SetUp raises no load, so the stations keep the activity they were made with and the site has no
// building data yet.
TEST_F(SmithyTest, BeforeTheRecordIsLoadedNothingIsSwitched) {
    EXPECT_TRUE(site->activeSelf());
    EXPECT_FALSE(smithy->activeSelf());
    EXPECT_FALSE(SiteZone().gameObject().activeSelf());
    EXPECT_EQ(stations.build->buildData(), nullptr);
}

struct PayCase {
    const char* name;
    // Coins already paid into the site before the visit; the next field is what the purse holds.
    int collected;
    int coins;
    std::vector<int> chunks;
    bool bought;
};

TEST_F(SmithyTest, PaysInChunksUntilBuilt) {
    // The price is 150. The first list adds up to exactly that and leaves 50 of 200 coins. The
    // second ends at 110 + 7 = 117, still unbuilt. The third pays 5 when 3 are missing, so the
    // total becomes 152 and the purse keeps 5.
    const std::vector<PayCase> cases = {
        {"price in full", 0, 200, {25, 25, 25, 20, 20, 10, 10, 5, 5, 5}, true},
        {"fewer coins than a chunk pays them all", 110, 7, {5, 2}, false},
        {"the last chunk is not capped by the price", 147, 10, {5}, true},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Data() = SmithyData{};
        Data().AddCollectedCoins(c.collected);
        SetCoins(c.coins);
        // Raised after the record and the purse are set, because the load is what makes the site
        // take over the stored amount.
        GameManager::PlayerLoadedAction.Raise();
        ASSERT_TRUE(SiteZone().gameObject().activeSelf()) << "the pay zone is on offer";
        flownCoins = 0;

        const std::vector<int> chunks = PayAll();
        EXPECT_EQ(chunks, c.chunks);
        int paid = 0;
        for (int chunk : chunks) paid += chunk;
        EXPECT_EQ(Coins(), c.coins - paid);
        EXPECT_EQ(flownCoins, paid) << "one flying coin per coin paid";
        EXPECT_EQ(Data().CollectedCoins, c.collected + paid);
        EXPECT_EQ(Data().IsBuyed, c.bought);
        EXPECT_EQ(site->activeSelf(), !c.bought);
        EXPECT_EQ(smithy->activeSelf(), c.bought);
        if (!c.bought) {
            // For the second case this is 150 - 117, so the label reads "x33".
            EXPECT_EQ(stations.build->priceBuildText->text, "x" + std::to_string(150 - Data().CollectedCoins));
        }
        // A bought case leaves the smithy on and the site off; both go back to their starting
        // state for the next case.
        smithy->SetActive(false);
        site->SetActive(true);
    }
}

// An empty purse in the ring pays nothing and says so once per visit; with coins the site is quiet.
TEST_F(SmithyTest, AVisitWithoutCoinsSaysSoOnTheScreen) {
    std::vector<std::string> notices;
    StationNoticeEvents::ShowNoticeAction.Subscribe(
        this, [&notices](std::string text, Color, Sprite icon) { notices.push_back(text + "/" + icon.name); });
    SetCoins(0);
    GameManager::PlayerLoadedAction.Raise();
    // The visit lasts all of PayAll's frames, so the single notice expected below also shows that
    // it is not repeated while the hero stays.
    EXPECT_TRUE(PayAll().empty());
    EXPECT_EQ(notices, std::vector<std::string>{"NO COINS/coin"});

    notices.clear();
    SetCoins(5);
    EXPECT_EQ(PayAll(), std::vector<int>{5});
    EXPECT_TRUE(notices.empty()) << "paying is its own feedback";
    StationNoticeEvents::ShowNoticeAction.UnsubscribeAll(this);
}

TEST_F(SmithyTest, PaymentEndsWhenTheStickMoves) {
    Input::Reset();
    // These hooks are static; emptied so that creating the stick below calls nothing left in them.
    Joystick::OnCreated = nullptr;
    Joystick::OnDestroyed = nullptr;
    {
        Scene::BuildScope scope(*scene);
        Canvas& canvas = Canvas::Create(*scene, "StickCanvas");
        dependencies.CurrencyJoystick = &FloatingJoystick::Create(*scene, canvas.transform());
    }
    InputScript input(*loop);
    SetCoins(100);
    GameManager::PlayerLoadedAction.Raise();
    // No frame runs between this and the next two checks, so they see just what the zone's signal
    // does at once.
    SiteZone().OnInteractedAction.Raise();
    EXPECT_EQ(Data().CollectedCoins, 25) << "a chunk is booked as soon as it starts";
    EXPECT_EQ(Coins(), 75) << "and its coins leave the purse in the same step, before they fly";
    input.HoldKey(Key::D);
    // Long enough to see whether more follows; the total must still be the 25 of the first chunk.
    input.Frames(120);
    input.ReleaseKey(Key::D);
    EXPECT_EQ(Data().CollectedCoins, 25) << "the chunk in progress ends, no other starts";
    EXPECT_EQ(Coins(), 75) << "and the coins it booked are taken";
    EXPECT_FALSE(Data().IsBuyed);
    Input::Reset();
}

TEST_F(SmithyTest, AStoredBuiltSmithyStandsAfterLoading) {
    Data().AddCollectedCoins(150);
    Data().SetBuyed(true);
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_FALSE(site->activeSelf());
    EXPECT_TRUE(smithy->activeSelf());
    // Checks the whole chain of parents, since both the zone and the smithy above it were made
    // inactive.
    EXPECT_TRUE(stations.smithy->eventZone->gameObject().activeInHierarchy());
}

TEST_F(SmithyTest, BuiltSmithyOpensTheWindowBesideTheGamePanel) {
    // CollectedCoins stays 0 here: the bought flag alone makes the smithy stand.
    Data().SetBuyed(true);
    GameManager::PlayerLoadedAction.Raise();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    Transform& arrow = *stations.smithy->arrowUpgradeTransform;
    EXPECT_TRUE(arrow.gameObject().activeSelf());

    stations.smithy->eventZone->OnInteractedAction.Raise();
    Seconds(1.0f);
    EXPECT_TRUE(WindowOpen());
    EXPECT_TRUE(gamePanel->IsShown());
    EXPECT_FALSE(arrow.gameObject().activeSelf()) << "the arrow hides while the window is open";

    ASSERT_TRUE(Window().buttonClose->Click());
    Seconds(1.0f);
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(arrow.gameObject().activeSelf());
}

// During the tutorial the construction site is on offer only while building it is the step to
// do; buying it does the step, and a load sets the step from the stored building.
class SmithyTutorialTest : public SmithyTest {
protected:
    void SetUp() override {
        SmithyTest::SetUp();
        Scene::BuildScope scope(*scene);
        auto& controller = Make("Tutorial").AddComponent<TutorialController>();
        controller.dependencyContainerSO = &dependencies;
        Make("TutorialArrow").AddComponent<TutorialArrow>().dependencyContainerSO = &dependencies;
        // Keeps its default Priority, while the build step below gets 1 and so comes after it.
        earlier = &Make("SellStep").AddComponent<TutorialTarget>();
        earlier->dependencyContainerSO = &dependencies;
        build = &Make("BuildStep").AddComponent<TutorialTarget>();
        build->dependencyContainerSO = &dependencies;
        build->Priority = 1;
        // The link that makes the site wait for its step and complete it when bought.
        stations.build->tutorialTarget = build;
    }
    void Start() {
        // The load comes before the level start, so the steps are set from the stored building by
        // the time the tutorial begins.
        GameManager::PlayerLoadedAction.Raise();
        GameManager::LevelStartAction.Raise();
    }

    TutorialTarget* earlier = nullptr;
    TutorialTarget* build = nullptr;
};

TEST_F(SmithyTutorialTest, TheSiteWaitsForItsStepAndBuyingItDoesTheStep) {
    SetCoins(200);
    Start();
    EXPECT_FALSE(site->activeSelf()) << "an earlier step is current";
    EXPECT_FALSE(SiteZone().gameObject().activeSelf());
    // The site must appear within this call, as no frame runs before the checks that follow.
    earlier->SetCompleted(true);
    ASSERT_TRUE(site->activeSelf());
    ASSERT_TRUE(SiteZone().gameObject().activeSelf());
    PayAll();
    EXPECT_TRUE(Data().IsBuyed);
    EXPECT_TRUE(build->IsCompleted);
    EXPECT_TRUE(smithy->activeSelf());
    EXPECT_FALSE(site->activeSelf());
}

TEST_F(SmithyTutorialTest, ALoadSetsTheStepFromTheStoredBuilding) {
    Data().SetBuyed(true);
    Start();
    EXPECT_TRUE(build->IsCompleted);
    // A fresh record followed by a second load must take the completion back, so loading sets the
    // step in both directions and does not only mark it done.
    Data() = SmithyData{};
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_FALSE(build->IsCompleted);
}

}  // namespace
}  // namespace hunt::test
