#include <gtest/gtest.h>

#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// The hub's stations in the whole game scene: walk into a zone, stand still, the station answers.
class HubStationsTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Canvas::SetScreenSize(540, 960);
        session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
        built = StartupScene::Build(*scene, *session);
        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType t) { panels.push_back(t); });
        Seconds(3.0f);
        panels.clear();
    }
    void TearDown() override {
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        loop.reset();
        scene.reset();
        session.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }
    void StandAt(const std::string& station) {
        Transform* zone = scene->Find("Hub")->transform().Find(station + "/Zone");
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->gameObject().activeInHierarchy()) << station << "'s zone is not offered";
        built.hero->transform().SetPosition(zone->position());
    }

    MemoryPrefsStore store;
    std::unique_ptr<GameSession> session;
    StartupScene::Built built;
    std::vector<UIPanelType> panels;
};

TEST_F(HubStationsTest, StandingAtTheBoardOpensTheTaskPanel) {
    StandAt("TaskBoard");
    Seconds(3.0f);
    ASSERT_FALSE(panels.empty());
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
    zone->gameObject().SetActive(false);
    Seconds(0.5f);
    panels.clear();
    zone->gameObject().SetActive(true);
    Seconds(3.0f);
    ASSERT_FALSE(panels.empty()) << "the zone never noticed the hero standing in it";
    EXPECT_EQ(panels.back(), UIPanelType::SelectTasks);
}

}  // namespace
}  // namespace hunt
