// The location change screen: its bar runs, it waits for the destination and hands over to the
// game panel; and the turning loading scene behind the start-up screen.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameManager.h"
#include "game/ui/ChangeLocationPanel.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/LoadingRendererZone.h"
#include "game/world/LocationController.h"

#include "tests/game/ui/PanelsFixture.h"

namespace hunt {
namespace {

// Listens for the home button check, the last thing the screen does when it hands over, and notes
// when it came and which panel had been requested last. That one record gives the tests both the
// duration and the order.
class ChangeLocationPanelTest : public test::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        GamePanelController::CheckHomeButtonAction.Subscribe(this, [this] {
            // Game time, not time since the screen was shown. Tests that compare it with 1.9
            // directly show the screen before they let any time run.
            checkHomeAt = Time::time;
            lastRequestAtCheck = requests.empty() ? UIPanelType::None : requests.back().first;
        });
    }
    void TearDown() override {
        // The channel is static and outlives the fixture, so a handler left behind would write
        // into a destroyed object.
        GamePanelController::CheckHomeButtonAction.UnsubscribeAll(this);
        PanelsFixture::TearDown();
    }
    ChangeLocationPanel& Panel() { return *built.changeLocation; }
    float FillWidth() { return Panel().loadingFill->sizeDelta.x; }
    // With building set, the location counts as not loaded until the test sets IsLocationLoaded
    // itself. A test that does not call this has no location controller among the dependencies.
    LocationController& AddLocationController(bool building) {
        Scene::BuildScope scope(*scene);
        auto& controller = Make("Locations").AddComponent<LocationController>();
        controller.IsLocationLoaded = !building;
        dependencies.LocationController = &controller;
        return controller;
    }

    // A negative time means the check has not been raised.
    float checkHomeAt = -1.0f;
    UIPanelType lastRequestAtCheck = UIPanelType::None;
};

// The 1.9 s are a first run of 1.3 s, which stops 32 short of the full width, and a last run of
// 0.6 s to the end. The checks at 0.35, 1.35 and 2.0 s fall inside the first run, inside the last
// run and after both.
TEST_F(ChangeLocationPanelTest, WithTheHubOnlyTheScreenRunsItsBarAndHandsOverAfter1Point9Seconds) {
    const float full = Panel().fillFullWidth;
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    ASSERT_TRUE(Panel().panelContainer->activeSelf());
    EXPECT_FLOAT_EQ(Panel().canvasGroup->alpha, 0.0f) << "fades in from clear";
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(Panel().canvasGroup->alpha, 1.0f);
    EXPECT_GT(FillWidth(), 0.0f);
    EXPECT_LT(FillWidth(), full - 32.0f);
    Seconds(1.0f);  // 1.35 s: the first run (1.3 s) is over, the last one runs
    EXPECT_GE(FillWidth(), full - 32.0f);
    EXPECT_EQ(checkHomeAt, -1.0f);
    Seconds(0.65f);  // 2.0 s
    EXPECT_NEAR(checkHomeAt, 1.9f, 0.05f);
    EXPECT_EQ(lastRequestAtCheck, UIPanelType::Game) << "the game panel first, then the home button check";
    EXPECT_FLOAT_EQ(FillWidth(), full);
    EXPECT_FALSE(Panel().panelContainer->activeSelf()) << "the game panel shown alone hides the screen";
}

TEST_F(ChangeLocationPanelTest, ATripToALocationWaitsForItsBuildThenFinishesIn0Point6Seconds) {
    LocationController& locations = AddLocationController(true);
    PlayerController& hero = AddHero(WorldType::Level_02, {}, {});
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    // Well past the 1.9 s of a trip without a wait, so it is the unfinished build that holds the
    // screen.
    Seconds(3.0f);
    EXPECT_EQ(checkHomeAt, -1.0f) << "the build has not finished";
    EXPECT_TRUE(Panel().panelContainer->activeSelf());
    EXPECT_NEAR(FillWidth(), Panel().fillFullWidth - 32.0f, 1e-3f) << "the bar waits short of full";

    // The clock is already at 3 s, so the rest is measured from here. The first run is long over
    // and just the last 0.6 s remain.
    const float loadedAt = Time::time;
    locations.IsLocationLoaded = true;
    Seconds(0.7f);
    EXPECT_NEAR(checkHomeAt - loadedAt, 0.6f, 0.05f);
    EXPECT_EQ(hero.CurrencyWorld, WorldType::Level_02);
}

TEST_F(ChangeLocationPanelTest, ABuildFinishedBeforeTheFirstRunEndsLetsTheBarContinueAtOnce) {
    LocationController& locations = AddLocationController(true);
    AddHero(WorldType::Level_01, {}, {});
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    Seconds(0.5f);
    // Loaded at 0.5 s, during the first run, so there is nothing left to wait for at 1.3 s and the
    // total stays 1.3 + 0.6 = 1.9 s.
    locations.IsLocationLoaded = true;
    Seconds(1.5f);
    EXPECT_NEAR(checkHomeAt, 1.9f, 0.05f);
}

TEST_F(ChangeLocationPanelTest, ABuildStartedAfterTheScreenShowsIsWaitedFor) {
    // The teleport shows the screen and starts the build 0.4 s later, while the bar still runs.
    LocationController& locations = AddLocationController(false);
    AddHero(WorldType::Level_03, {}, {});
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    Seconds(0.4f);
    // The flag said loaded when the screen appeared. A screen that read it only then would hand
    // over at 1.9 s; at 3.4 s this one must still be waiting.
    locations.IsLocationLoaded = false;
    Seconds(3.0f);
    EXPECT_EQ(checkHomeAt, -1.0f);
}

TEST_F(ChangeLocationPanelTest, ATripHomeNeedsNoBuild) {
    AddLocationController(false);
    AddHero(WorldType::Hub, {}, {});
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    Seconds(2.0f);
    // The same time as with no location controller at all.
    EXPECT_NEAR(checkHomeAt, 1.9f, 0.05f);
}

// The body and the camera's object start switched off, so the test can see the zone turn them on.
// The zone's own object stays active to receive the events.
class LoadingRendererZoneTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Scene::BuildScope scope(*scene);
        zone = &Make("LoadingZone").AddComponent<LoadingRendererZone>();
        body = &Make("Body");
        body->SetActive(false);
        GameObject& cameraObject = Make("LoadingCamera");
        cameraObject.SetActive(false);
        zone->bodyContainer = body;
        zone->rendererCamera = &cameraObject.AddComponent<Camera>();
    }
    // The full angle of the rotation in degrees, whatever its axis and without a sign, so it shows
    // how far the body turned but not which way.
    float Yaw() { return glm::degrees(glm::angle(body->transform().localRotation)); }

    LoadingRendererZone* zone = nullptr;
    GameObject* body = nullptr;
};

TEST_F(LoadingRendererZoneTest, TurnsOnlyWhileThePromoPanelIsAskedFor) {
    GameManager::GameStartAction.Raise();
    ASSERT_TRUE(body->activeSelf());
    EXPECT_TRUE(zone->rendererCamera->gameObject().activeSelf());
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Promo);
    Seconds(1.0f);
    EXPECT_NEAR(Yaw(), 10.0f, 0.3f) << "10 degrees per second";

    // Shown along with the promo panel, not in its place: the zone reacts to this channel as well
    // as to the one for a panel shown alone.
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::Game);
    EXPECT_FALSE(body->activeSelf()) << "the first other panel puts it away";
    EXPECT_FALSE(zone->rendererCamera->gameObject().activeSelf());
    // Read after the body is put away; half a second more must not add the 5 degrees that a
    // running turn would.
    const float stoppedAt = Yaw();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Yaw(), stoppedAt);
}

}  // namespace
}  // namespace hunt
