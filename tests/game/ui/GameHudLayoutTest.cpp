#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UIController.h"
#include "game/ui/InfoBarController.h"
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
