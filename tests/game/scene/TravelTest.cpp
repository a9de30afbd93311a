/*
 * Plays trips between the hub and a task location in the running game scene. A task goes into the
 * player's record and is announced on the board's channel. The teleport then either refuses with a
 * floating text or puts up the change screen while a location is built. The fixture gathers the
 * panels shown and the floating texts in order, and a test clears these lists before the step it
 * wants to judge. Game time moves through Seconds, Frames and WalkAlong, so the length of a wait
 * decides which stage of a trip the checks after it see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshTemplate.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "game/enemies/HitPointController.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/tasks/Board.h"
#include "game/tasks/TeleportToLevel.h"
#include "game/ui/FindProgress.h"
#include "game/ui/GamePanelController.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/PathPoint.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/TracesArrowTarget.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

// The way out of the hub and back, in the whole game scene: take a task, stand on the teleport,
// follow the tracks in the location, press the hub button.
class TravelTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The channel is static and outlives the fixture, while the lambda holds `this`. The first
        // argument is the key by which TearDown takes the subscription off again.
        HitPointController::PlayHitPointStringAction.Subscribe(
            this, [this](Vector3, std::string text, Color, Sprite, float) { floating.push_back(text); });
        // Startup shows panels of its own. They are dropped once it has run, so that
        // panels.front() is the first panel a test itself caused.
        Seconds(3.0f);
        panels.clear();
    }
    void TearDown() override {
        HitPointController::PlayHitPointStringAction.UnsubscribeAll(this);
        GameSceneFixture::TearDown();
    }
    PlayerWorld& World() { return session->playerStorage.ConcretePlayerData->PlayerWorld; }
    GameObject& TeleportZone() { return scene->Find("Hub")->transform().Find("Teleport/Zone")->gameObject(); }
    /// As the board takes one: into the record, then the board's change channel.
    void TakeTask(WorldType world, InterestType point, MonsterType monster) {
        // The record comes first because listeners run inside Raise and must already find the task
        // there.
        World().AddPlayerTask(world, point, monster);
        Board::PlayerTaskChangedAction.Raise();
    }
    void StandOnTeleport() {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // hero where he was.
        ASSERT_TRUE(TeleportZone().activeInHierarchy()) << "the teleport's zone is not offered";
        Hero().transform().SetPosition(TeleportZone().transform().position());
    }
    std::vector<std::string> floating;
};

TEST_F(TravelTest, TheTeleportZoneShowsExactlyWhileATaskIsHeld) {
    EXPECT_FALSE(TeleportZone().activeSelf()) << "no task: the teleport is scenery";
    TakeTask(WorldType::Level_02, InterestType::Bodies, MonsterType::Demon);
    // No frame runs between taking the task and this check, so the zone has to open within the
    // Raise itself.
    EXPECT_TRUE(TeleportZone().activeSelf()) << "taking a task shows the zone at once";
}

struct BagCase {
    int tasks;
    int heads;
    bool travels;
};

TEST_F(TravelTest, TheBagMustHoldAHeadPerTaskOnTopOfTheHeadsCarried) {
    // Bag level 3 holds 5.
    session->playerStorage.ConcretePlayerData->PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::BagSize, 3);
    // With room for 5, 3 tasks and 2 heads just fit (3 + 2 = 5), while 3 tasks and 3 heads do not
    // (3 + 3 = 6).
    for (const BagCase& c : {BagCase{3, 2, true}, BagCase{3, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.tasks) + " tasks, " + std::to_string(c.heads) + " heads");
        World().PlayerTasks.clear();
        // The tasks are identical on purpose or not, but each must count: merged into one, the
        // second case would need only 1 + 3 = 4 places and the hero would leave.
        for (int i = 0; i < c.tasks; ++i) TakeTask(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf);
        auto& inventory = session->playerStorage.ConcretePlayerData->PlayerInventory;
        inventory.inventoryItems.clear();
        inventory.AddResource(ResourceType::Wolf_Head, c.heads);
        panels.clear();
        floating.clear();
        // The refused case runs after a trip, so the check compares with whatever level stood
        // before instead of expecting none.
        Level* before = CurrentLevel();
        built.teleport->UseTeleport();
        Seconds(0.5f);
        const bool changeShown = !panels.empty() && panels.front() == UIPanelType::ChangeLocation;
        EXPECT_EQ(changeShown, c.travels);
        EXPECT_EQ(CurrentLevel() != before, c.travels) << "a location is built only when the hero may leave";
        if (c.travels) {
            EXPECT_TRUE(floating.empty());
            // Checked only here: nothing resets the flag between the cases, so it is still set
            // when the refused one runs.
            EXPECT_TRUE(World().IsUsedTeleportToWitches);
        } else {
            ASSERT_EQ(floating.size(), 1u);
            EXPECT_EQ(floating.front(), "SELL HEADS");
        }
        // Lets the trip play out, so that its panels and its build do not run into the next case.
        Seconds(3.0f);
    }
}

TEST_F(TravelTest, FromTheHubToTheTaskLocationAlongTheTracksAndHomeAgain) {
    TakeTask(WorldType::Level_01, InterestType::Chest, MonsterType::Deer);
    const Vector3 cameraOffset = Camera::main()->transform().position() - Hero().transform().position();
    StandOnTeleport();
    Seconds(1.0f);
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.front(), UIPanelType::ChangeLocation);
    // The hero moves while the screen covers everything; when it hands over, camera and zoom have
    // arrived with him.
    while (panels.back() != UIPanelType::Game && Time::time < 20.0f) Frames(1);
    // The loop also ends when Time::time reaches 20, so this tells a finished handover from a
    // timeout.
    ASSERT_EQ(panels.back(), UIPanelType::Game) << "the change screen hands over to the game panel";
    const Vector3 cameraNow = Camera::main()->transform().position() - Hero().transform().position();
    // The offset from the hero was measured in the hub. A camera still catching up with him after
    // the move would show a different one.
    EXPECT_LT(glm::length(cameraNow - cameraOffset), 0.5f) << "the view jumps after the screen has gone";
    EXPECT_NEAR(Camera::main()->orthographicSize, session->gameStorage.GameParameters().LocationCameraZoom, 0.1f);

    Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->WorldType, WorldType::Level_01);
    EXPECT_TRUE(built.locations->IsLocationLoaded);
    EXPECT_EQ(Hero().CurrencyWorld, WorldType::Level_01);
    EXPECT_LT(glm::length(Hero().transform().position() - level->HeroSpawnPoint()), 0.5f)
        << "the hero stands at the arrival point";
    InterestPoint* point = level->CurrrencyInterestPoint.get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Type, InterestType::Chest);
    GameObject* monster = level->CurrencyMonster.get();
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->activeSelf()) << "the monster waits hidden until half the trail is found";
    EXPECT_EQ(level->campfireRobbers.size(), level->levelZones.size() - 2)
        << "camps in the free zones and the point's zone";

    PlayerTargetArrow& arrow = *Hero().PlayerTargetArrow;
    EXPECT_EQ(arrow.arrowTarget(), &point->transform()) << "the arrow points to the point of interest";

    // Standing at the point of interest starts its tracks.
    Transform* zone = point->transform().Find("Zone");
    ASSERT_NE(zone, nullptr);
    Hero().transform().SetPosition(zone->position());
    Seconds(2.0f);
    StepTracesInterestPoint& traces = *point->StepTraces;
    // The distance and the points read below belong to generated tracks, so the test stops here
    // without them.
    ASSERT_TRUE(traces.IsGenerated);
    FindProgress* progress = scene->FindObjectOfType<FindProgress>(true);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->conatiner->activeInHierarchy()) << "the HUD shows the finding progress";
    TracesArrowTarget* marker = traces.GetComponentInChildren<TracesArrowTarget>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(arrow.arrowTarget(), &marker->transform())
        << "the arrow follows the marker that runs ahead on the tracks";
    ASSERT_GT(traces.pathPoints.size(), 10u);
    // Time to walk the whole trail at base speed. At a speed of 4, for example, the bounds of 15
    // and 70 seconds would mean 60 to 280 units.
    const float walkSeconds = traces.resultDistance / Hero().baseSpeed;
    EXPECT_GT(walkSeconds, 15.0f) << "a hunt's trail takes a while to follow";
    EXPECT_LT(walkSeconds, 70.0f);

    std::vector<Vector3> trail{zone->position()};
    trail.insert(trail.end(), traces.allPoints.begin(), traces.allPoints.end());
    // The walk is split 12 points short of the middle, to stay clearly below half. With 100 track
    // points the trail has 101 and half is 50: the first walk takes points 0 to 37, the second 38
    // to 100, none left out or repeated. The trail needs at least 24 points for the split to lie
    // inside it.
    const std::size_t half = trail.size() / 2;
    WalkAlong(std::vector<Vector3>(trail.begin(), trail.begin() + static_cast<long>(half) - 12));
    EXPECT_FALSE(monster->activeSelf()) << "less than half of the trail found";
    EXPECT_GT(progress->progressSlider->value(), 0.3f) << "the bar fills as the trail is found";
    WalkAlong(std::vector<Vector3>(trail.begin() + static_cast<long>(half) - 12, trail.end()));
    Frames(5);
    EXPECT_TRUE(monster->activeSelf()) << "more than half of the trail found shows the monster";
    EXPECT_TRUE(traces.IsCompletedFinding) << "the trail ends at the monster";
    EXPECT_LT(glm::length(Hero().transform().position() - monster->transform().position()), 3.0f);

    // The hub button takes him home.
    GamePanelController& panel = *built.gamePanel;
    ASSERT_TRUE(panel.btHome);
    ASSERT_TRUE(panel.btHome->gameObject().activeInHierarchy());
    // Forgets the panels of the outward trip, so the last check sees only what the way home
    // showed.
    panels.clear();
    ASSERT_TRUE(panel.btHome->Click());
    Seconds(3.0f);
    EXPECT_EQ(Hero().CurrencyWorld, WorldType::Hub);
    EXPECT_LT(
        glm::length(Hero().transform().position() - scene->Find("Hub")->transform().Find("HeroSpawnPoint")->position()),
        0.5f);
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), UIPanelType::Game);
}

TEST_F(TravelTest, ASecondTripDestroysTheFirstLocationAndReusesItsNavigationMesh) {
    TakeTask(WorldType::Level_03, InterestType::Animals, MonsterType::Cyclop);
    built.teleport->UseTeleport();
    Seconds(3.0f);
    // A Ref turns false once its level is destroyed, which a plain pointer could not tell.
    Ref<Level> first = CurrentLevel();
    ASSERT_TRUE(first);
    // The counter is static and may already include other builds, so only its change counts. It is
    // read after the first trip's build has ended.
    const int recastRuns = NavMeshTemplate::BuildCount();

    // The task is still in the record, so this trip goes to Level_03 again, the world whose mesh
    // exists already.
    built.teleport->UseTeleport();
    // Falls between two stages: the old level is destroyed and the new one exists, but its build
    // has not finished. A longer wait would miss the unfinished state checked below.
    Seconds(0.45f);
    EXPECT_FALSE(first) << "the first location is gone with everything its build made";
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_FALSE(built.locations->IsLocationLoaded) << "the new build is still running";
    Seconds(3.0f);
    EXPECT_TRUE(built.locations->IsLocationLoaded);
    EXPECT_EQ(NavMeshTemplate::BuildCount(), recastRuns) << "a second visit runs no Recast build";
    EXPECT_EQ(Hero().CurrencyWorld, WorldType::Level_03);
}

}  // namespace
}  // namespace hunt
