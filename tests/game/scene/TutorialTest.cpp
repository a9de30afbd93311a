// The hub tutorial played from a fresh record in the whole game scene: take the first task at the
// board, travel, follow the tracks, beat and finish the monster, come home, sell the head, pay the
// smithy and buy the first upgrade, checking at every step which step the tutorial points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/frame/UIController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyMonster.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/tasks/Board.h"
#include "game/tasks/TaskView.h"
#include "game/tasks/TaskViewPool.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/ui/ItemView.h"
#include "game/ui/UIUpgradeBuild.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

class TutorialTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Seconds(3.0f);
    }
    TutorialController& Tutorial() { return *session->dependencyContainer.TutorialController; }
    TutorialArrow& Arrow() { return *session->dependencyContainer.TutorialArrow; }
    /// The step standing at a hub station.
    TutorialTarget* StepAt(const std::string& station) {
        Transform* node = scene->Find("Hub")->transform().Find("Tutorial/TutorialStep_" + station);
        return node != nullptr ? node->gameObject().GetComponent<TutorialTarget>() : nullptr;
    }
    /// Where the tutorial points now, by station ("" when it points nowhere).
    std::string Current() {
        const TutorialTarget* target = Arrow().TutorialTarget.get();
        if (target == nullptr) return "";
        const std::string name = target->gameObject().name;
        return name.substr(std::string("TutorialStep_").size());
    }
    Transform& ZoneOf(const std::string& station) {
        Transform* zone = scene->Find("Hub")->transform().Find(station + "/Zone");
        EXPECT_NE(zone, nullptr) << station;
        return *zone;
    }
    bool ZoneOpen(const std::string& station) { return ZoneOf(station).gameObject().activeInHierarchy(); }
    /// Walks the hero into a station's zone and lets him stand there.
    void StandIn(const std::string& station, float seconds) {
        ASSERT_TRUE(ZoneOpen(station)) << station << "'s zone is closed";
        Hero().transform().SetPosition(ZoneOf(station).position());
        Seconds(seconds);
    }
    void StepAway() {
        Hero().transform().SetPosition(Vector3(0.0f, 0.0f, -6.0f));
        Seconds(0.5f);
    }
    void WaitFor(UIPanelType type, float seconds) {
        const float until = Time::time + seconds;
        while ((panels.empty() || panels.back() != type) && Time::time < until) Frames(1);
        ASSERT_FALSE(panels.empty());
        ASSERT_EQ(panels.back(), type);
    }
};

TEST_F(TutorialTest, AFreshRecordIsLedFromTheBoardToTheFirstUpgrade) {
    // A fresh record: the board is the step, and nothing else in the hub is open yet.
    EXPECT_EQ(Current(), "TaskBoard");
    EXPECT_FALSE(Tutorial().IsTutorialCompleted());
    EXPECT_TRUE(Arrow().IsBodyShown()) << "the arrow by the hero leads to the board";
    EXPECT_TRUE(ZoneOpen("TaskBoard"));
    EXPECT_FALSE(ZoneOpen("Buyer_01"));
    EXPECT_FALSE(ZoneOpen("Buyer_02"));
    EXPECT_FALSE(ZoneOpen("Teleport"));
    EXPECT_FALSE(ZoneOpen("SmithyConstructionSite"));
    {
        // The board's ring pulses while nobody stands in it.
        auto* ring = ZoneOf("TaskBoard").gameObject().GetComponent<BarEventZoneCircle>();
        ASSERT_NE(ring, nullptr);
        float smallest = 10.0f, largest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            smallest = std::min(smallest, ring->canvasContainer->localScale.x);
            largest = std::max(largest, ring->canvasContainer->localScale.x);
        }
        EXPECT_GT(largest - smallest, 0.1f);
    }

    // The board: stand in its zone, tap the tutorial's card, accept it.
    StandIn("TaskBoard", 1.0f);
    WaitFor(UIPanelType::SelectTasks, 3.0f);
    Board* board = scene->FindObjectOfType<Board>();
    ASSERT_NE(board, nullptr);
    TaskView* card = nullptr;
    for (auto& view : board->viewPool->taskViews) {
        if (view->IsBusy()) card = view.get();
    }
    ASSERT_NE(card, nullptr);
    card->eventTrigger->OnPointerClick(PointerEventData{});
    Seconds(0.4f);
    ASSERT_TRUE(card->buttonAccept->Click());
    Seconds(1.0f);
    EXPECT_EQ(Current(), "Teleport");
    EXPECT_TRUE(Record().PlayerWorld.IsCompletedSelectTask);
    EXPECT_FALSE(ZoneOpen("TaskBoard")) << "no second task during the tutorial";
    WaitFor(UIPanelType::Game, 3.0f);

    // The teleport to the tutorial's glade.
    StandIn("Teleport", 0.2f);
    WaitFor(UIPanelType::ChangeLocation, 3.0f);
    const float until = Time::time + 20.0f;
    while ((panels.back() != UIPanelType::Game || !built.locations->IsLocationLoaded) && Time::time < until) Frames(1);
    ASSERT_EQ(Hero().CurrencyWorld, WorldType::Tutorial);
    EXPECT_EQ(Current(), "Buyer_01");
    EXPECT_FALSE(Arrow().IsBodyShown()) << "no pointers outside the hub";

    // The tracks, the fight, the finishing swipe.
    InterestPoint* point = CurrentLevel()->CurrrencyInterestPoint.get();
    ASSERT_NE(point, nullptr);
    Transform* pointZone = point->transform().Find("Zone");
    ASSERT_NE(pointZone, nullptr);
    WalkAlong({Hero().transform().position(), pointZone->position()});
    Seconds(2.0f);
    StepTracesInterestPoint& traces = *point->StepTraces;
    ASSERT_TRUE(traces.IsGenerated);
    // The first hunt is short: the point of interest and the monster are a few steps apart.
    EXPECT_LT(traces.resultDistance, 30.0f);
    std::vector<Vector3> trail{pointZone->position()};
    trail.insert(trail.end(), traces.allPoints.begin(), traces.allPoints.end() - 6);
    WalkAlong(trail);
    ASSERT_NE(Monster(), nullptr);
    const float fightUntil = Time::time + 40.0f;
    while (!Monster()->IsDead() && Time::time < fightUntil) Frames(1);
    ASSERT_TRUE(Monster()->IsDead()) << "the tutorial's monster falls to a fresh hero";
    ASSERT_FALSE(Hero().HeroStats->IsDead);
    BarEventZone* finish = Monster()->eventZone.get();
    ASSERT_NE(finish, nullptr);
    Hero().transform().SetPosition(finish->transform().position());
    WaitFor(UIPanelType::MiniGame, 5.0f);
    UIMiniGameEvents::SwipedSucceffulyAction.Raise();

    // Home with the head: the arrow now leads to the buyer.
    const float homeUntil = Time::time + 15.0f;
    while (Hero().CurrencyWorld != WorldType::Hub && Time::time < homeUntil) Frames(1);
    ASSERT_EQ(Hero().CurrencyWorld, WorldType::Hub);
    WaitFor(UIPanelType::Game, 3.0f);
    Seconds(1.0f);
    EXPECT_EQ(Current(), "Buyer_01");
    EXPECT_TRUE(Arrow().IsBodyShown()) << "a head to sell: the arrow leads to the buyer";
    EXPECT_TRUE(ZoneOpen("Buyer_01"));
    EXPECT_TRUE(ZoneOpen("Buyer_02")) << "both buyers sell for the step";

    // Sell the head and pick up its coins.
    StandIn("Buyer_01", 3.0f);
    StepAway();
    Seconds(2.0f);
    EXPECT_TRUE(Record().PlayerWorld.IsCompletedSellResources);
    EXPECT_TRUE(Tutorial().IsTutorialCompleted()) << "the necessary steps are done";
    EXPECT_EQ(Current(), "SmithyConstructionSite");
    EXPECT_TRUE(ZoneOpen("TaskBoard")) << "the board is open again for the next hunts";
    EXPECT_TRUE(ZoneOpen("SmithyConstructionSite"));
    const int earned = Record().PlayerInventory.GetResourceCount(ResourceType::Coin);
    EXPECT_GT(earned, 0) << "the head was paid in coins";

    // The smithy costs more than one head brings: the coins of a few later hunts.
    Record().PlayerInventory.AddResource(ResourceType::Coin, 200 - earned);
    Seconds(0.5f);
    StandIn("SmithyConstructionSite", 12.0f);
    ASSERT_TRUE(Record().PlayerBuildings.SmithyData.IsBuyed);
    StepAway();
    EXPECT_EQ(Current(), "Smithy");
    EXPECT_TRUE(Arrow().IsBodyShown()) << "coins for the first level: the arrow leads to the smithy";

    // The upgrade window: only the step's row can be bought, and buying it ends the tutorial.
    StandIn("Smithy", 3.0f);
    UIUpgradeBuild* window = scene->FindObjectOfType<UIUpgradeBuild>();
    ASSERT_NE(window, nullptr);
    ItemView* attack = nullptr;
    for (ItemView* item : window->itemUpgrades) {
        if (!item->IsBusy || item->PropertySet == nullptr) continue;
        if (item->PropertySet->PlayerPropertyType == PlayerPropertyType::AttackForce) {
            attack = item;
        } else {
            EXPECT_FALSE(item->buttonUpgrade->interactable) << "only the tutorial's row can be bought";
        }
    }
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->IsTutorial) << "the hand points at the attack row";
    ASSERT_TRUE(attack->buttonUpgrade->Click());
    Seconds(0.5f);
    EXPECT_EQ(Record().PlayerPropertiesValues.GetPropertyLevel(PlayerPropertyType::AttackForce), 2);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(Tutorial().GetTutorialTarget(), nullptr);
    EXPECT_TRUE(Tutorial().IsTutorialCompleted());
}

// A record saved after the trip (task taken, teleport used, nothing sold): the game resumes at the
// buyers, with the board closed until the sale.
class TutorialResumeTest : public TutorialTest {
protected:
    void SetUp() override {
        PlayerStorage saved(store);
        ASSERT_TRUE(saved.LoadPlayer());  // an empty store: a first start
        saved.ConcretePlayerData->PlayerWorld.IsCompletedSelectTask = true;
        saved.ConcretePlayerData->PlayerWorld.IsUsedTeleportToWitches = true;
        ASSERT_TRUE(saved.SavePlayer());
        saved.ConcretePlayerData.reset();
        TutorialTest::SetUp();
    }
};

TEST_F(TutorialResumeTest, ARecordAfterTheTripResumesAtTheBuyers) {
    EXPECT_TRUE(StepAt("TaskBoard")->IsCompleted);
    EXPECT_TRUE(StepAt("Teleport")->IsCompleted);
    EXPECT_EQ(Current(), "Buyer_01");
    EXPECT_TRUE(ZoneOpen("Buyer_01"));
    EXPECT_FALSE(ZoneOpen("TaskBoard"));
    EXPECT_FALSE(Arrow().IsBodyShown()) << "no head to sell: nothing to point at";
}

}  // namespace
}  // namespace hunt
