/*
 * Exercises the in-game HUD that the fixture builds: which elements a world shows, what the home
 * button does to the hero over time, what showing the panel refreshes, and how task cards and the
 * attack hint look. Tests set up the hero or the player record, raise a static channel, click a
 * button or show the panel, then advance simulated time with Seconds or Frames and read the
 * widgets. The channels are static and outlast one test, so a test that subscribes under its own
 * address also unsubscribes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/UIController.h"
#include "game/player/CurrencyTaskData.h"
#include "game/tasks/SelectedTaskCard.h"
#include "game/tasks/SelectedTasks.h"
#include "game/tasks/TaskPrice.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

class GamePanelTest : public test::HudFixture {};

struct WorldCase {
    WorldType world;
    bool inLevel;      // the in-level elements are shown
    bool homeActive;   // the home button itself is switched on
    bool homeVisible;  // ...and can be seen (it lives among the in-level elements)
};

TEST_F(GamePanelTest, HomeButtonAndInLevelElementsFollowTheHeroWorld) {
    // Two rows tell the flags apart. In the Hub the button is switched on but sits under an
    // inactive parent, so activeSelf and activeInHierarchy differ; in the Tutorial the parent is
    // on and the button itself is off.
    const std::vector<WorldCase> cases = {
        {WorldType::Hub, false, true, false},
        {WorldType::Level_01, true, true, true},
        {WorldType::Level_04, true, true, true},
        {WorldType::Tutorial, true, false, false},
    };
    PlayerController& hero = AddHero(WorldType::Hub, {}, {});
    panel->Show();
    for (const WorldCase& c : cases) {
        hero.CurrencyWorld = c.world;
        // The world is assigned straight to a field, so this raise is what makes the panel look at
        // it again.
        GamePanelController::CheckHomeButtonAction.Raise();
        EXPECT_EQ(panel->inLevelContainer->activeSelf(), c.inLevel) << ToString(c.world);
        EXPECT_EQ(hud.homeButton->gameObject().activeSelf(), c.homeActive) << ToString(c.world);
        EXPECT_EQ(hud.homeButton->gameObject().activeInHierarchy(), c.homeVisible) << ToString(c.world);
    }
}

// No AddHero call is made here, so no hero is registered; the expected flags equal the Hub row of
// the table above.
TEST_F(GamePanelTest, WithoutAHeroTheHudReadsTheHub) {
    panel->Show();
    EXPECT_FALSE(panel->inLevelContainer->activeSelf());
    EXPECT_TRUE(hud.homeButton->gameObject().activeSelf());
}

TEST_F(GamePanelTest, HomeButtonShowsTheLocationScreenThenMovesTheHeroToTheSpawnPoint) {
    const Vector3 spawn{2.0f, 0.0f, -3.0f};
    PlayerController& hero = AddHero(WorldType::Level_02, {30.0f, 0.0f, 30.0f}, spawn);
    panel->Show();
    std::vector<std::pair<UIPanelType, float>> panels;
    UIController::ShowUIPanelAloneAction.Subscribe(this, [&](UIPanelType type) {
        panels.push_back({type, Time::time});
    });

    ASSERT_TRUE(hud.homeButton->Click());
    // Checked before any time passes, so the screen request has to come from inside Click itself
    // and not from a later frame.
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].first, UIPanelType::ChangeLocation) << "the screen comes first, at once";

    Seconds(0.35f);
    EXPECT_EQ(hero.transform().position(), Vector3(30.0f, 0.0f, 30.0f)) << "the hero waits 0.4 s";
    EXPECT_EQ(hero.CurrencyWorld, WorldType::Level_02);

    Seconds(0.25f);  // 0.4 s wait + 0.1 s move, with a frame or two to spare
    // Together the two waits make 0.6 s, past the 0.5 s that the wait and the move need. The
    // position is compared with a tolerance because a move spread over frames may end with
    // rounding error.
    EXPECT_NEAR(glm::distance(hero.transform().position(), spawn), 0.0f, 1e-4f);
    EXPECT_EQ(hero.CurrencyWorld, WorldType::Hub);
    UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
}

TEST_F(GamePanelTest, ShowRefreshesInventoryOnceAndTheTasksBadge) {
    int raised = 0;
    InventoryList::UpdatePlayerInventoryAction.Subscribe(this, [&] { ++raised; });
    // Default-built tasks are enough, because the badge checks depend only on how many there are.
    Record().PlayerWorld.PlayerTasks.push_back(std::make_shared<CurrencyTaskData>());
    Record().PlayerWorld.PlayerTasks.push_back(std::make_shared<CurrencyTaskData>());

    panel->Show();
    // No frame runs between Show and this check, so the list's own timed passes cannot add to the
    // count.
    EXPECT_EQ(raised, 1) << "Show raises the channel once, synchronously";
    EXPECT_TRUE(panel->panelContainer->activeSelf());
    EXPECT_EQ(hud.selectedTasks->countTaskText->text, "2");
    EXPECT_TRUE(hud.selectedTasks->notifyContainer->activeSelf());

    Record().PlayerWorld.PlayerTasks.clear();
    // The badge is refreshed by Show, so the panel is hidden and shown again to pick up the
    // emptied list.
    panel->Hide();
    panel->Show();
    EXPECT_EQ(hud.selectedTasks->countTaskText->text, "0");
    EXPECT_FALSE(hud.selectedTasks->notifyContainer->activeSelf()) << "no badge without a task";
    InventoryList::UpdatePlayerInventoryAction.UnsubscribeAll(this);
}

TEST_F(GamePanelTest, EveryAcceptedTaskShowsAsACardWithItsMonsterPriceAndDifficulty) {
    ASSERT_GE(hud.selectedTasks->cards.size(),
              static_cast<std::size_t>(gameStorage.gameParameters.Balance.MaxTasksCount))
        << "a card for every task the board lets the player take";
    Record().PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Chest, MonsterType::Cyclop);
    Record().PlayerWorld.AddPlayerTask(WorldType::Level_02, InterestType::Chest, MonsterType::Deer);
    panel->Show();
    Seconds(1.0f);
    const auto& cards = hud.selectedTasks->cards;
    // Expected icons, difficulty and price come from the same storages the HUD was built with, so
    // a change in game content does not break the test.
    const MonsterSet& cyclop = *enemies.GetMonsterSet(MonsterType::Cyclop);
    EXPECT_EQ(cards[0]->monsterIcon->sprite, cyclop.Icon);
    EXPECT_EQ(cards[0]->difficultyText->text, ToString(cyclop.MonsterDifficultyLevel));
    EXPECT_EQ(cards[0]->priceText->text,
              std::to_string(TaskPrice::NextHeadPrice(playerStorage.get(), &gameStorage, MonsterType::Cyclop)));
    EXPECT_EQ(cards[1]->monsterIcon->sprite, enemies.GetMonsterSet(MonsterType::Deer)->Icon);
    EXPECT_TRUE(cards[0]->containerTask->activeInHierarchy());
    EXPECT_TRUE(cards[1]->containerTask->activeInHierarchy());
    EXPECT_FALSE(cards[2]->containerTask->activeSelf()) << "no card for a task not taken";
    // Readable at 540 x 960: the smallest text on a card is 13 px or more there.
    EXPECT_GE(cards[0]->difficultyText->fontSize * 0.5f, 13.0f);
}

TEST_F(GamePanelTest, AttackHintFadesInAndOutOnlyWhileThePanelShows) {
    CanvasGroup& hint = *panel->tutorialContainerGroup;
    EXPECT_FLOAT_EQ(hint.alpha, 0.0f);
    // Raised while the panel is hidden. The request must be remembered, since the hint fades in
    // after Show without a second raise.
    GamePanelController::ShowAttackTutorialAction.Raise(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hint.alpha, 0.0f) << "a hidden panel leaves the hint alone";

    panel->Show();
    Frames(1);
    // From 0 towards 1 with dt = 1/60, the first frame adds 15/60 = 0.25 of the whole gap.
    EXPECT_NEAR(hint.alpha, 15.0f / 60.0f, 1e-4f) << "one frame closes 15 x dt of the gap";
    Seconds(0.5f);
    // Each frame leaves 0.75 of the remaining gap, so 30 frames leave about 0.0002. The fade only
    // approaches its target, hence a threshold and not equality.
    EXPECT_GT(hint.alpha, 0.99f);
    GamePanelController::ShowAttackTutorialAction.Raise(false);
    Seconds(0.5f);
    EXPECT_LT(hint.alpha, 0.01f);
}

}  // namespace
}  // namespace hunt
