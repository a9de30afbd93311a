/*
 * Builds the in-game HUD in a test scene and checks what is on the screen, how a station's notice
 * comes and goes, and what the Esc key closes. The layout tests bring the panels to a settled
 * state through the UIController channels and button clicks, then measure rects or the draw list.
 * The Esc tests feed a press and a release through Input and look at which drawer, panel or
 * question answers. Slides and fades run on game time, so simulated seconds must pass before a
 * settled state can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CineCameraController.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIController.h"
#include "game/player/CurrencyTaskData.h"
#include "game/player/TaskData.h"
#include "game/tasks/Board.h"
#include "game/tasks/TaskView.h"
#include "game/tasks/TaskViewPool.h"
#include "game/tasks/TasksBuilder.h"
#include "game/ui/EscapeKey.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/StationNotice.h"
#include "game/ui/UIUpgradeBuild.h"
#include "game/ui/UpgradeWindowBuilder.h"
#include "game/world/BarEventZone.h"

#include "tests/game/ui/DrawList.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/UpgradeWindowFixture.h"

namespace hunt {
namespace {

class GameHudLayoutTest : public test::HudFixture {};

TEST_F(GameHudLayoutTest, EveryButtonIsOnTheReferenceScreenAndBigEnoughToTouch) {
    // A hero in a level, not in the hub, because the home button counted below belongs to
    // locations.
    AddHero(WorldType::Level_01, {}, {});
    panel->Show();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    hud.infoBar->settingsButton->Click();
    Seconds(1.0f);
    // Lays the canvases out once more, so that the rects read below match the state after the
    // drawer's slide.
    Canvas::UpdateCanvases(*scene);

    const Rect screen(0.0f, 0.0f, Canvas::kReferenceResolution.x, Canvas::kReferenceResolution.y);
    int buttons = 0;
    for (Button* button : scene->FindObjectsOfType<Button>()) {
        auto& rect = static_cast<RectTransform&>(button->transform());
        const Rect onScreen = rect.ScreenRect();
        EXPECT_GE(onScreen.size().x, 120.0f) << button->gameObject().name;
        EXPECT_GE(onScreen.size().y, 120.0f) << button->gameObject().name;
        // Both opposite corners inside means the whole rect is inside.
        EXPECT_TRUE(screen.Contains(onScreen.min()) && screen.Contains(onScreen.max())) << button->gameObject().name;
        ++buttons;
    }
    // Also keeps the loop honest: with no button found, the checks in it would pass without
    // testing anything.
    EXPECT_EQ(buttons, 5) << "settings, three switches and home, all on screen with the drawer open in a level";
}

using test::Inside;
using test::Overlap;
using test::ScreenRectOf;

// The open drawer hides what lies under it (the tasks badge with its count, and in a location the
// home button) completely: opaque, drawn after them, and wider and taller than each, so no edge
// peeks out.
class DrawerCoverTest : public test::HudFixture, public ::testing::WithParamInterface<WorldType> {};

TEST_P(DrawerCoverTest, OpenDrawerCoversEverythingDrawnUnderIt) {
    AddHero(GetParam(), {}, {});
    // One task taken, so that the badge has a count to draw under the drawer.
    Record().PlayerWorld.PlayerTasks.push_back(std::make_shared<CurrencyTaskData>());
    panel->Show();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    hud.infoBar->settingsButton->Click();
    Seconds(1.0f);

    // The list runs from back to front, so whatever stands before the drawer's own picture is
    // drawn under it.
    const std::vector<WidgetDrawItem> drawn = test::DrawList(*scene);
    const Graphic* drawerPicture = hud.infoBar->settingsPanel->gameObject().GetComponent<Image>();
    // Matched by the graphic itself and not by name, since names need not be unique.
    auto drawer = std::find_if(drawn.begin(), drawn.end(),
                               [&](const WidgetDrawItem& item) { return item.graphic == drawerPicture; });
    ASSERT_NE(drawer, drawn.end()) << "the drawer is not drawn";
    EXPECT_GE(drawer->color.a, 0.999f) << "see-through";
    const Rect cover = ScreenRectOf(*drawer);
    std::vector<std::string> under;
    // Ends at the drawer, so things drawn over it, such as its own buttons, are left out.
    for (auto item = drawn.begin(); item != drawer; ++item) {
        const Rect rect = ScreenRectOf(*item);
        // Rects that merely share an edge do not overlap and are skipped. One that does overlap
        // must lie wholly inside, or part of it would show beside the drawer.
        if (!Overlap(rect, cover)) continue;
        const std::string& name = item->graphic->gameObject().name;
        EXPECT_TRUE(Inside(rect, cover)) << name << " peeks out from under the drawer";
        under.push_back(name);
    }
    // Without this and the next check, the test would pass if the badge or the home button were
    // not drawn or had moved away from the drawer.
    EXPECT_NE(std::find(under.begin(), under.end(), "Count"), under.end()) << "the badge's count lies under the drawer";
    if (GetParam() != WorldType::Hub) {
        EXPECT_NE(std::find(under.begin(), under.end(), "HomeButton"), under.end()) << "so does the home button";
    }
}

// The world's name becomes part of the test name, so a failure tells whether the hub or the
// location broke.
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

    // Two notices with no frame between them: the second must take over text and icon at once
    // instead of waiting its turn, and the banner is fully visible without a fade-in.
    StationNoticeEvents::ShowNoticeAction.Raise(std::string("NO COINS"), Color{1, 0, 0, 1}, Sprite{"coin"});
    StationNoticeEvents::ShowNoticeAction.Raise(std::string("BAG EMPTY"), Color{1, 0, 0, 1}, Sprite{"icon_bag_size"});
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(notice.label->text, "BAG EMPTY");
    EXPECT_EQ(notice.icon->sprite.name, "icon_bag_size");
    // Half size on a screen 540 wide, so the label needs a font size of at least 48 in reference
    // units.
    EXPECT_GE(notice.label->fontSize * 0.5f, 24.0f) << "pixels at 540 x 960";

    Seconds(StationNotice::kShowSeconds - 0.1f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f) << "held while the player reads";
    // Together with the wait above this ends 0.1 s after the show time and the fade are both over.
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
    // Input and Application keep their state in statics. Without the resets, a key still down or a
    // quit request from one test would reach the next.
    void TearDown() override {
        Input::Reset();
        Application::Reset();
        test::HudFixture::TearDown();
    }
    // A whole key stroke, with a frame after each half so the game sees both. Without the release,
    // a second call would look like a key held down and not like a new press.
    void Esc() {
        Input::FeedKey(Key::Escape, true);
        Frames(1);
        Input::FeedKey(Key::Escape, false);
        Frames(1);
    }
    EscapeKey& key() { return *hud.escapeKey; }
};

// Goes through the three ways out of the question: Esc again and the stay button both leave the
// game running, and the quit button alone asks the application to end.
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
    // Opens the drawer directly, without its button, and gives it a second to slide out before Esc
    // is pressed.
    bar.SettingsDisplayStatus(true);
    Seconds(1.0f);
    Esc();
    // The drawer's object goes inactive at the end of its slide, so the check has to wait for it.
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

namespace hunt {
namespace {

// Esc with the hub's stations open: the task board (with a card held up) and the upgrade window,
// on the whole HUD and the panel switcher. A stand-in camera rig ends every switch at once.
class EscapeKeyStationsTest : public EscapeKeyTest {
protected:
    // The data comes first: property sets for the window and a wolf for the task cards are in
    // place before the board and the window are built from them.
    void SetUp() override {
        EscapeKeyTest::SetUp();
        Balance& balance = gameStorage.gameParameters.Balance;
        balance.playerPropertySets = {test::TestPropertySet(PlayerPropertyType::AttackForce, 10.0f, 20.5f, 47.0f),
                                      test::TestPropertySet(PlayerPropertyType::FindRange, 4.0f, 8.5f, 35.0f),
                                      test::TestPropertySet(PlayerPropertyType::BagSize, 3.0f, 7.5f, 63.0f)};
        gameStorage.ConnectPlayerStorage(*playerStorage);
        MonsterSet wolf;
        wolf.typeMonster = MonsterType::Wolf;
        wolf.MonsterName = "Wolf";
        wolf.Icon = Sprite{"monster_wolf"};
        enemies.enemyMonsters.push_back(std::move(wolf));
        // Records each camera asked for and reports the move as finished at once. Code that
        // continues in the done callback would otherwise stop there, as this scene has no camera
        // rig to call it.
        CineCameraController::ChangeCameraAction.Subscribe(
            this, [this](CameraType type, float, const std::function<void()>& done) {
                cameras.push_back(type);
                // The callback may be empty, and calling an empty std::function throws.
                if (done) done();
            });

        AddHero(WorldType::Hub, {}, {});
        const BuildContext context{*scene, dependencies, gameStorage, *playerStorage,
                                   ResourcesBuilder::BuiltInStorage()};
        Scene::BuildScope scope(*scene);
        // Turns the requests raised on the static channels into panels shown and hidden, which
        // these tests need because they follow Esc from one panel to the next.
        Make("UIController").AddComponent<UIController>();
        GameObject& station = Make("TaskBoard");
        Make("Zone", &station.transform()).SetActive(false);
        board = &TasksBuilder::BuildBoard(context, station.transform(), enemies);
        window = UpgradeWindowBuilder::Build(context).window;
    }
    void TearDown() override {
        // The handler writes to this fixture's list of cameras, so it must be gone before the
        // fixture is.
        CineCameraController::ChangeCameraAction.UnsubscribeAll(this);
        EscapeKeyTest::TearDown();
    }

    bool WindowOpen() const { return window->panelContainer->activeSelf(); }
    bool DrawerOpen() const { return hud.infoBar->settingsPanel->gameObject().activeSelf(); }

    EnemiesStorage enemies;
    Board* board = nullptr;
    UIUpgradeBuild* window = nullptr;
    std::vector<CameraType> cameras;
};

TEST_F(EscapeKeyStationsTest, PutsTheHeldCardBackThenClosesTheBoardThenAsks) {
    for (int i = 0; i < 2; ++i) {
        Record().PlayerWorld.AvialableTasks.push_back(
            std::make_shared<TaskData>(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf, false));
    }
    // Raised after the tasks are in the record, so that the board finds them when it pins its
    // cards.
    GameManager::PlayerLoadedAction.Raise();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    // Stands for the hero using the board's zone; the board opens after his move, hence the wait
    // that follows.
    board->eventZone->OnInteractedAction.Raise();
    Seconds(Board::kHeroMoveSeconds + 0.2f);
    ASSERT_EQ(key().CurrentPanel(), UIPanelType::SelectTasks) << "the board did not open";
    TaskView* card = nullptr;
    // The pool can also hold views that are not in use. A busy one carries a task; if several do,
    // the last is taken, and either of the two tasks serves here.
    for (auto& view : board->viewPool->taskViews) {
        if (view->IsBusy()) card = view.get();
    }
    ASSERT_NE(card, nullptr) << "no card pinned";
    card->eventTrigger->OnPointerClick(PointerEventData{});
    // The card counts as held up once its move is over, and Esc must find it in that state.
    Seconds(Board::kCardMoveSeconds + 0.1f);
    ASSERT_EQ(board->ShowedTask(), card);

    Esc();
    Seconds(Board::kCardMoveSeconds + 0.1f);
    EXPECT_EQ(board->ShowedTask(), nullptr) << "the held card goes back first";
    EXPECT_EQ(key().CurrentPanel(), UIPanelType::SelectTasks) << "the board stays open under it";

    Esc();
    EXPECT_EQ(key().CurrentPanel(), UIPanelType::Game) << "then the board closes";
    ASSERT_FALSE(cameras.empty());
    // Closing the board must also give the view back to the game camera, or the player would be
    // left looking at the board.
    EXPECT_EQ(cameras.back(), CameraType::GameCamera);
    EXPECT_FALSE(key().IsAsking());

    Esc();
    EXPECT_TRUE(key().IsAsking()) << "back on the bare game panel, Esc asks about quitting";
}

TEST_F(EscapeKeyStationsTest, ClosesTheDrawerThenTheUpgradeWindowThenAsks) {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    // Shown along with the game panel, which therefore stays beneath and is the current panel
    // again once the window closes.
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
    Seconds(1.5f);
    ASSERT_TRUE(WindowOpen());
    // Opened after the window, so two things are open at once and the order in which Esc closes
    // them can be seen.
    hud.infoBar->settingsButton->Click();
    Seconds(1.0f);
    ASSERT_TRUE(DrawerOpen());

    Esc();
    Seconds(1.0f);
    EXPECT_FALSE(DrawerOpen()) << "the drawer over the window closes first";
    EXPECT_TRUE(WindowOpen());

    // The drawer is gone now, so the same key reaches the window. The wait covers its closing,
    // after which the container must be inactive.
    Esc();
    Seconds(1.0f);
    EXPECT_FALSE(WindowOpen()) << "then the window";
    EXPECT_EQ(key().CurrentPanel(), UIPanelType::Game);
    ASSERT_FALSE(cameras.empty());
    EXPECT_EQ(cameras.back(), CameraType::GameCamera);
    EXPECT_FALSE(key().IsAsking());

    // Nothing is left to close, so this third press brings up the question about quitting.
    Esc();
    EXPECT_TRUE(key().IsAsking());
}

}  // namespace
}  // namespace hunt
