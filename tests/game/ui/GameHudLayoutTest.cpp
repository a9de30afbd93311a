#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/UIController.h"
#include "game/ui/EscapeKey.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/StationNotice.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

class GameHudLayoutTest : public test::HudFixture {};

TEST_F(GameHudLayoutTest, EveryButtonIsOnTheReferenceScreenAndBigEnoughToTouch) {
    AddHero(WorldType::Level_01, {}, {});
    panel->Show();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    hud.infoBar->settingsButton->Click();
    Seconds(1.0f);
    Canvas::UpdateCanvases(*scene);

    const Rect screen(0.0f, 0.0f, Canvas::kReferenceResolution.x, Canvas::kReferenceResolution.y);
    int buttons = 0;
    for (Button* button : scene->FindObjectsOfType<Button>()) {
        auto& rect = static_cast<RectTransform&>(button->transform());
        const Rect onScreen = rect.ScreenRect();
        EXPECT_GE(onScreen.size().x, 120.0f) << button->gameObject().name;
        EXPECT_GE(onScreen.size().y, 120.0f) << button->gameObject().name;
        EXPECT_TRUE(screen.Contains(onScreen.min()) && screen.Contains(onScreen.max())) << button->gameObject().name;
        ++buttons;
    }
    EXPECT_EQ(buttons, 5) << "settings, three switches and home, all on screen with the drawer open in a level";
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

// The banner shows a station's notice large enough to read at 540 px wide (half the reference
// width), even while the game panel is hidden, replaces an older notice and goes after its time.
TEST_F(GameHudLayoutTest, StationNoticeShowsLargeThenFadesAway) {
    StationNotice& notice = *hud.notice;
    CanvasGroup& group = *notice.group;
    EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "nothing to say at the start";

    StationNoticeEvents::ShowNoticeAction.Raise(std::string("NO COINS"), Color{1, 0, 0, 1}, Sprite{"coin"});
    StationNoticeEvents::ShowNoticeAction.Raise(std::string("BAG EMPTY"), Color{1, 0, 0, 1}, Sprite{"icon_bag_size"});
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(notice.label->text, "BAG EMPTY");
    EXPECT_EQ(notice.icon->sprite.name, "icon_bag_size");
    EXPECT_GE(notice.label->fontSize * 0.5f, 24.0f) << "pixels at 540 x 960";

    Seconds(StationNotice::kShowSeconds - 0.1f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f) << "held while the player reads";
    Seconds(StationNotice::kFadeSeconds + 0.2f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(notice.IsShowing());
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

class EscapeKeyTest : public test::HudFixture {
protected:
    void TearDown() override {
        Input::Reset();
        Application::Reset();
        test::HudFixture::TearDown();
    }
    void Esc() {
        Input::FeedKey(Key::Escape, true);
        Frames(1);
        Input::FeedKey(Key::Escape, false);
        Frames(1);
    }
    EscapeKey& key() { return *hud.escapeKey; }
};

TEST_F(EscapeKeyTest, OnTheBareGamePanelAsksBeforeQuittingAndAgainCloses) {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    Esc();
    ASSERT_TRUE(key().IsAsking());
    EXPECT_FALSE(Application::quitRequested()) << "asks, never quits on one press";
    Esc();
    EXPECT_FALSE(key().IsAsking()) << "Esc again is no";

    Esc();
    ASSERT_TRUE(key().stayButton->Click());
    EXPECT_FALSE(key().IsAsking());
    EXPECT_FALSE(Application::quitRequested());

    Esc();
    ASSERT_TRUE(key().quitButton->Click());
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(EscapeKeyTest, ClosesTheSettingsDrawerFirstAndAsksNothingOverOtherPanels) {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    InfoBarController& bar = *hud.infoBar;
    bar.SettingsDisplayStatus(true);
    Seconds(1.0f);
    Esc();
    Seconds(1.0f);
    EXPECT_FALSE(bar.settingsPanel->gameObject().activeSelf()) << "the drawer closed";
    EXPECT_FALSE(key().IsAsking());

    // A result screen, the death screen and the like have their own buttons; Esc leaves them be.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::LevelResult);
    Esc();
    EXPECT_FALSE(key().IsAsking());
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace hunt
