#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "game/player/CurrencyTaskData.h"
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

Rect ScreenRectOf(const WidgetDrawItem& item) {
    Vector2 low(item.corners[0]), high(item.corners[0]);
    for (const Vector3& corner : item.corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::MinMax(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

// The open drawer hides what lies under it (the tasks badge with its count, and in a location the
// home button) completely: opaque, drawn after them, and wider and taller than each, so no edge
// peeks out.
class DrawerCoverTest : public test::HudFixture, public ::testing::WithParamInterface<WorldType> {};

TEST_P(DrawerCoverTest, OpenDrawerCoversEverythingDrawnUnderIt) {
    AddHero(GetParam(), {}, {});
    Record().PlayerWorld.PlayerTasks.push_back(std::make_shared<CurrencyTaskData>());
    panel->Show();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    hud.infoBar->settingsButton->Click();
    Seconds(1.0f);
    Canvas::UpdateCanvases(*scene);

    std::vector<WidgetDrawItem> drawn;
    for (Canvas* canvas : Canvas::SortedCanvases(*scene)) canvas->CollectDrawList(drawn);
    const Graphic* drawerPicture = hud.infoBar->settingsPanel->gameObject().GetComponent<Image>();
    auto drawer = std::find_if(drawn.begin(), drawn.end(),
                               [&](const WidgetDrawItem& item) { return item.graphic == drawerPicture; });
    ASSERT_NE(drawer, drawn.end()) << "the drawer is not drawn";
    EXPECT_GE(drawer->color.a, 0.999f) << "see-through";
    const Rect cover = ScreenRectOf(*drawer);
    std::vector<std::string> under;
    for (auto item = drawn.begin(); item != drawer; ++item) {
        const Rect rect = ScreenRectOf(*item);
        if (!Overlap(rect, cover)) continue;
        const std::string& name = item->graphic->gameObject().name;
        EXPECT_TRUE(Inside(rect, cover)) << name << " peeks out from under the drawer";
        under.push_back(name);
    }
    EXPECT_NE(std::find(under.begin(), under.end(), "Count"), under.end()) << "the badge's count lies under the drawer";
    if (GetParam() != WorldType::Hub) {
        EXPECT_NE(std::find(under.begin(), under.end(), "HomeButton"), under.end()) << "so does the home button";
    }
}

INSTANTIATE_TEST_SUITE_P(HubAndLocation, DrawerCoverTest, ::testing::Values(WorldType::Hub, WorldType::Level_01),
                         [](const ::testing::TestParamInfo<WorldType>& param) { return ToString(param.param); });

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
