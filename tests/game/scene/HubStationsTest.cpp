/*
 * Plays the hub's task board from the hero's arrival to an accepted hunt, in the whole game scene.
 * Each test puts the hero straight into the board's zone, lets game time pass and reads the
 * recorded panels; the last one goes on to tap widgets at screen points worked out through the
 * camera. The panel record is emptied once loading is over, so its first entry belongs to the
 * station.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/WorldPointerRays.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/tasks/TaskView.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

// The hub's stations in the whole game scene: walk into a zone, stand still, the station answers.
class HubStationsTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Seconds(3.0f);
        panels.clear();
        panelTimes.clear();
    }
    // The hero is placed, not walked, and nothing happens until the caller runs frames. A failed
    // assertion here leaves only this helper, not the test that called it.
    void StandAt(const std::string& station) {
        Transform* zone = scene->Find("Hub")->transform().Find(station + "/Zone");
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->gameObject().activeInHierarchy()) << station << "'s zone is not offered";
        built.hero->transform().SetPosition(zone->position());
    }
};

TEST_F(HubStationsTest, StandingAtTheBoardOpensTheTaskPanel) {
    StandAt("TaskBoard");
    Seconds(3.0f);
    ASSERT_FALSE(panels.empty());
    // The None panel must come first and the task panel last; what is shown between them is left
    // open.
    EXPECT_EQ(panels.front(), UIPanelType::None);
    EXPECT_EQ(panels.back(), UIPanelType::SelectTasks);
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

TEST_F(HubStationsTest, AZoneThatAppearsAroundTheStandingHeroStillCounts) {
    // Leave the board's zone, let it close, then come back while it is hidden and wait for it.
    StandAt("TaskBoard");
    Transform* zone = scene->Find("Hub")->transform().Find("TaskBoard/Zone");
    // No frame has run since the hero was placed. He then stays where he is while the zone is
    // hidden, so its return has to be enough without any step across its edge.
    zone->gameObject().SetActive(false);
    Seconds(0.5f);
    // Only panels shown after the zone returns may count.
    panels.clear();
    zone->gameObject().SetActive(true);
    Seconds(3.0f);
    ASSERT_FALSE(panels.empty()) << "the zone never noticed the hero standing in it";
    EXPECT_EQ(panels.back(), UIPanelType::SelectTasks);
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

// The centre is the midpoint of two opposite corners: (0, 0) and (4, 2) give (2, 1). It is then
// projected to the screen, so the main camera must exist. A component that is no widget fails the
// test and yields (-1, -1), a point off the screen.
Vector2 ScreenPointOf(const Component& widget) {
    const auto* rect = dynamic_cast<const RectTransform*>(&widget.transform());
    EXPECT_NE(rect, nullptr) << widget.name() << " is not a widget";
    if (rect == nullptr) return {-1, -1};
    auto corners = rect->WorldCorners();
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Vector3 screen = Camera::main()->WorldToScreenPoint(centre);
    return {screen.x, screen.y};
}

TEST_F(HubStationsTest, APlayerTapsACardOnTheBoardAndAcceptsTheHunt) {
    InstallCameraPointerRays();
    InputScript fingers(*loop);
    StandAt("TaskBoard");
    Seconds(3.0f);
    ASSERT_EQ(panels.back(), UIPanelType::SelectTasks);
    TaskView* card = nullptr;
    // If several cards are busy, the last one found is used.
    for (TaskView* view : scene->FindObjectsOfType<TaskView>()) {
        if (view->IsBusy()) card = view;
    }
    ASSERT_NE(card, nullptr) << "the board shows no card";
    // The card has to be tapped first: its accept button is expected to be active only after that,
    // and the half second gives the scene frames to react.
    fingers.Tap(ScreenPointOf(*card->eventTrigger));
    Seconds(0.5f);
    ASSERT_TRUE(card->buttonAccept->gameObject().activeInHierarchy()) << "tapping the card brings it to the front";
    fingers.Tap(ScreenPointOf(*card->buttonAccept));
    Seconds(0.5f);
    EXPECT_EQ(session->playerStorage.ConcretePlayerData->PlayerWorld.PlayerTasks.size(), 1u) << "the hunt was accepted";
}

}  // namespace
}  // namespace hunt
