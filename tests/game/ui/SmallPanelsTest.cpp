// The small panels: the finishing swipe, the death and level-end panels' trip home, and the result
// panel's round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "game/frame/GameManager.h"
#include "game/fx/SoundManager.h"
#include "game/ui/ChangeLocationPanel.h"
#include "game/ui/LevelEndPanel.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/UIDeath.h"
#include "game/ui/UIMiniGame.h"

#include "tests/game/ui/PanelsFixture.h"

namespace hunt {
namespace {

// Each test opens a panel through the static channels or its own Show, acts on it by click,
// pointer or key, and checks three things: which containers are active, which requests the fixture
// recorded, and what happened to the hero. Listeners that capture a test's locals are removed
// before those locals go out of scope, because the channels are static. Tests that feed keys also
// reset the global input at the end.
class SmallPanelsTest : public test::PanelsFixture {};

TEST_F(SmallPanelsTest, EveryPanelIsRegisteredAndHiddenAtStart) {
    // Held as IInterfacePanel pointers because the registered list is searched by that same base
    // pointer. Two panels share the type LevelResult, so the type alone does not identify a panel.
    const std::vector<std::pair<IInterfacePanel*, UIPanelType>> panels = {
        {static_cast<IInterfacePanel*>(built.death), UIPanelType::Death},
        {static_cast<IInterfacePanel*>(built.levelEnd), UIPanelType::LevelResult},
        {static_cast<IInterfacePanel*>(built.result), UIPanelType::LevelResult},
        {static_cast<IInterfacePanel*>(built.miniGame), UIPanelType::MiniGame},
        {static_cast<IInterfacePanel*>(built.changeLocation), UIPanelType::ChangeLocation},
    };
    const auto& registered = UIController::InterfacePanels();
    for (const auto& [panel, type] : panels) {
        EXPECT_EQ(panel->PanelType(), type);
        EXPECT_NE(std::find(registered.begin(), registered.end(), panel), registered.end());
    }
    EXPECT_FALSE(built.death->panelContainer->activeSelf());
    EXPECT_FALSE(built.levelEnd->panelContainer->activeSelf());
    EXPECT_FALSE(built.result->panelContainer->activeSelf());
    EXPECT_FALSE(built.miniGame->panelContainer->activeSelf());
    EXPECT_FALSE(built.changeLocation->panelContainer->activeSelf());
}

struct SwipeCase {
    const char* name;
    Vector2 from;
    Vector2 to;
    bool counts;
};

// Screen y grows upward, so a downward swipe ends at a smaller y. The limit is strict: 1200 to 999
// is 201 pixels and counts, 1200 to 1000 is exactly 200 and does not. Sideways travel does not
// spoil a swipe, as the diagonal case moves 600 pixels across and 1100 down.
TEST_F(SmallPanelsTest, OnlyASwipeOfMoreThan200PixelsDownCounts) {
    const std::vector<SwipeCase> cases = {
        {"201 down", {540, 1200}, {540, 999}, true},           {"long diagonal down", {300, 1500}, {900, 400}, true},
        {"exactly 200 down", {540, 1200}, {540, 1000}, false}, {"upward", {540, 600}, {540, 1400}, false},
        {"sideways", {100, 900}, {1000, 900}, false},          {"tap", {540, 900}, {540, 900}, false},
    };
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::MiniGame);
    ASSERT_TRUE(built.miniGame->panelContainer->activeSelf());
    int swiped = 0;
    UIMiniGame::SwipedSucceffulyAction.Subscribe(this, [&] { ++swiped; });
    EventTrigger& trigger = *built.miniGame->eventTrigger;
    for (const SwipeCase& c : cases) {
        // Reset for each case, so a count from an earlier swipe cannot hide a miss.
        swiped = 0;
        PointerEventData down;
        down.position = down.pressPosition = c.from;
        trigger.OnPointerDown(down);
        // Copied from the press so that pressPosition keeps the starting point; only the current
        // position moves to the end of the swipe.
        PointerEventData up = down;
        up.position = c.to;
        trigger.OnPointerUp(up);
        EXPECT_EQ(swiped, c.counts ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(built.miniGame->panelContainer->activeSelf()) << "a failed swipe leaves the panel for another try";
    UIMiniGame::SwipedSucceffulyAction.UnsubscribeAll(this);
}

TEST_F(SmallPanelsTest, ASwipeKeyFinishesOnlyWhileThePanelShows) {
    int swiped = 0;
    UIMiniGame::SwipedSucceffulyAction.Subscribe(this, [&] { ++swiped; });
    // Holds the key for one frame and then runs another with it released, so that the next call is
    // a new press and not a key still held.
    const auto press = [&](Key key) {
        Input::FeedKey(key, true);
        Frames(1);
        Input::FeedKey(key, false);
        Frames(1);
    };
    // Pressed before the panel is requested; the same key is pressed again after the request, so
    // the panel's visibility is the only difference between the two.
    press(Key::DownArrow);
    EXPECT_EQ(swiped, 0) << "the same key steers the hero when no finishing move is pending";
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::MiniGame);
    press(Key::DownArrow);
    EXPECT_EQ(swiped, 1);
    press(Key::W);
    EXPECT_EQ(swiped, 1) << "only the downward keys count";
    UIMiniGame::SwipedSucceffulyAction.UnsubscribeAll(this);
    // Key state is global and would otherwise carry over into the next test.
    Input::Reset();
}

TEST_F(SmallPanelsTest, DeathHomeButtonHealsRevivesAndSendsTheHeroHomeBehindTheLocationScreen) {
    const Vector3 spawn{4.0f, 0.0f, -2.0f};
    PlayerController& hero = AddHero(WorldType::Level_03, {40.0f, 0.0f, 10.0f}, spawn);
    // A single hit of the full MaxHealth, so the later check for full health can only pass if the
    // button heals.
    hero.HeroStats->Damage(hero.HeroStats->MaxHealth);
    hero.AnimationController->SetDeath(true);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Death);
    ASSERT_TRUE(built.death->panelContainer->activeSelf());
    // The Death request above was recorded too; dropping it leaves just what the click asks for.
    requests.clear();

    ASSERT_TRUE(built.death->buttonHome->Click());
    EXPECT_EQ(RequestedTypes(), std::vector<UIPanelType>{UIPanelType::ChangeLocation});
    EXPECT_FALSE(built.death->panelContainer->activeSelf()) << "the location screen replaces it";
    EXPECT_TRUE(built.changeLocation->panelContainer->activeSelf());
    // Health and pose are checked with no frame run since the click, so both are restored inside
    // the click itself. The move home takes time and is checked further down.
    EXPECT_EQ(hero.HeroStats->Health, hero.HeroStats->MaxHealth);
    EXPECT_FALSE(animator->GetBool(AnimationController::kDeath));

    Seconds(0.15f);  // the 0.1 s slide starts at once
    EXPECT_NEAR(glm::distance(hero.transform().position(), spawn), 0.0f, 1e-4f);
    EXPECT_EQ(hero.CurrencyWorld, WorldType::Hub);
}

// The counterpart of the death panel's button: the same trip home, but a hero who is 30 health
// short and in the death pose stays that way.
TEST_F(SmallPanelsTest, LevelEndHomeButtonMovesTheHeroButLeavesHealthAndPose) {
    const Vector3 spawn{1.0f, 0.0f, 1.0f};
    PlayerController& hero = AddHero(WorldType::Level_01, {20.0f, 0.0f, 0.0f}, spawn);
    hero.HeroStats->Damage(30);
    hero.AnimationController->SetDeath(true);
    // Shown directly, because a LevelResult request brings up the result panel instead. Show
    // records no request, so the list needs no clearing before the click.
    built.levelEnd->Show();

    ASSERT_TRUE(built.levelEnd->buttonHome->Click());
    EXPECT_EQ(RequestedTypes(), std::vector<UIPanelType>{UIPanelType::ChangeLocation});
    EXPECT_EQ(hero.HeroStats->Health, hero.HeroStats->MaxHealth - 30);
    EXPECT_TRUE(animator->GetBool(AnimationController::kDeath));
    Seconds(0.15f);
    EXPECT_NEAR(glm::distance(hero.transform().position(), spawn), 0.0f, 1e-4f);
    EXPECT_EQ(hero.CurrencyWorld, WorldType::Hub);
}

// With no hero registered, the buttons must cope with the missing pointer. Each click still makes
// its one request, which gives two ChangeLocation entries in all.
TEST_F(SmallPanelsTest, HomeButtonsWithoutAHeroOnlyShowTheLocationScreen) {
    built.death->Show();
    ASSERT_TRUE(built.death->buttonHome->Click());
    built.levelEnd->Show();
    ASSERT_TRUE(built.levelEnd->buttonHome->Click());
    EXPECT_EQ(RequestedTypes(), (std::vector<UIPanelType>{UIPanelType::ChangeLocation, UIPanelType::ChangeLocation}));
}

TEST_F(SmallPanelsTest, LevelFinishShowsTheResultPanelAndBackClicksThenReturnsToTheGame) {
    // The second round also proves that the result panel can be opened again after Back has closed
    // it.
    for (LevelResult result : {LevelResult::Win, LevelResult::Lose}) {
        requests.clear();
        GameManager::LevelFinishAction.Raise(result);
        EXPECT_EQ(RequestedTypes(), std::vector<UIPanelType>{UIPanelType::LevelResult});
        EXPECT_TRUE(built.result->panelContainer->activeSelf()) << "whatever the result";
        EXPECT_FALSE(built.levelEnd->panelContainer->activeSelf()) << "the result panel is the LevelResult shown";
        EXPECT_TRUE(built.result->backButton->gameObject().activeSelf());

        std::vector<SoundType> sounds;
        SoundManager::PlaySomeSoundOnce.Subscribe(this, [&](SoundType type) {
            sounds.push_back(type);
            // Runs during the click. The list then holds LevelResult alone, and Game becomes its
            // second entry after the sound.
            EXPECT_EQ(requests.size(), 1u) << "the click sounds before the game panel is asked for";
        });
        EXPECT_TRUE(built.result->backButton->Click());
        // Removed inside the loop because the listener refers to this round's sounds vector.
        SoundManager::PlaySomeSoundOnce.UnsubscribeAll(this);
        EXPECT_EQ(sounds, std::vector<SoundType>{SoundType::ButtonClick});
        EXPECT_EQ(RequestedTypes(), (std::vector<UIPanelType>{UIPanelType::LevelResult, UIPanelType::Game}));
        EXPECT_FALSE(built.result->panelContainer->activeSelf());
    }
}

TEST_F(SmallPanelsTest, ADisabledResultPanelIgnoresLevelFinish) {
    // Turns off the panel's own object and not just its container, which is already hidden at the
    // start.
    built.result->gameObject().SetActive(false);
    GameManager::LevelFinishAction.Raise(LevelResult::Win);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace hunt
