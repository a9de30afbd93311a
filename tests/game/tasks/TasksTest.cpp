// The task board opening, taking tasks and closing, its cards, and the accepted-tasks list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CineCameraController.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/tasks/Board.h"
#include "game/tasks/BoardButtonClose.h"
#include "game/tasks/PanelSelectTasks.h"
#include "game/tasks/SelectedTaskCard.h"
#include "game/tasks/SelectedTasks.h"
#include "game/tasks/TaskView.h"
#include "game/tasks/TaskViewPool.h"
#include "game/tasks/TasksBuilder.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/BarEventZone.h"

#include "tests/support/SceneFixture.h"

namespace hunt::test {
namespace {

// One camera change as it was raised, kept with its callback. The recorder never runs the
// callback, so a test decides when the camera move counts as finished.
struct CameraRequest {
    CameraType type;
    float blend;
    std::function<void()> done;
};

// Fixture for the board and the accepted-tasks list. A test fills the player's record with offers,
// builds the board on it, then reads what the board raised from the panels and cameras vectors, in
// order of arrival.
class TasksTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The deer's head is worth 20 and the others 10, so that a card which took the wrong
        // species' price shows a wrong number: 60 for a deer, 30 for a wolf.
        for (ResourceType head : HeadResourceTypes) {
            ResourceSellSet set;
            set.ResourceType = head;
            set.basePrice = head == ResourceType::Deer_Head ? 20 : 10;
            game.gameParameters.Balance.ResourcesBalance.resourceSellSets.push_back(set);
        }
        AddMonster(MonsterType::Wolf, "Wolf", MonsterSet::DifficultyLevel::Easy, "monster_wolf");
        AddMonster(MonsterType::Deer, "Deer", MonsterSet::DifficultyLevel::Dangerous, "monster_deer");
        // Easy gets no colour of its own, so the tests check an Easy card by its text alone.
        enemies.difficultyColorGradations.push_back({MonsterSet::DifficultyLevel::Dangerous, Color{1, 0, 0, 1}});

        // World() dereferences the record, so it has to exist before the next line and before a
        // test offers tasks.
        players.ConcretePlayerData = std::make_unique<PlayerData>();
        // Starts with no offers, so that the counts in the tests are exactly what Offer() added.
        World().AvialableTasks.clear();

        // The channels are shared by the whole program, not owned by the fixture; passing this as
        // the key lets TearDown remove these two subscriptions.
        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType t) { panels.push_back(t); });
        CineCameraController::ChangeCameraAction.Subscribe(
            this, [this](CameraType t, float blend, std::function<void()> done) {
                cameras.push_back({t, blend, done});
            });
    }
    // The order matters. The recorders capture this, so they leave the channels first; the scene
    // goes next, while the record and storages its components were built on still exist; the
    // record follows, and the base fixture is last.
    void TearDown() override {
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        CineCameraController::ChangeCameraAction.UnsubscribeAll(this);
        loop.reset();
        scene.reset();
        players.ConcretePlayerData.reset();  // the record listens to the task channel until it goes
        SceneFixture::TearDown();
    }

    void AddMonster(MonsterType type, const char* name, MonsterSet::DifficultyLevel level, const char* icon) {
        MonsterSet set;
        set.typeMonster = type;
        set.MonsterName = name;
        set.MonsterDifficultyLevel = level;
        set.Icon = Sprite{icon};
        enemies.enemyMonsters.push_back(std::move(set));
    }
    // The reference points into the current record. Fetch it again after ConcretePlayerData is
    // replaced, because the old one then dangles.
    PlayerWorld& World() { return players.ConcretePlayerData->PlayerWorld; }
    // Appends offers that differ in nothing but the monster passed in. The tests call it before
    // the board is built, so the offers are already there when the load is raised.
    void Offer(int count, MonsterType monster = MonsterType::Wolf) {
        for (int i = 0; i < count; ++i) {
            World().AvialableTasks.push_back(
                std::make_shared<TaskData>(WorldType::Level_01, InterestType::Cart, monster, false));
        }
    }

    // Dereferences the scene, so it can be used only between SetUp and TearDown.
    BuildContext Context() {
        return BuildContext{*scene, container, game, players, ResourcesBuilder::BuiltInStorage()};
    }

    // The hub's station as the hub scene makes it: a board with an inactive "Zone" child.
    Board& BuildBoard() {
        GameObject& station = Make("TaskBoard");
        GameObject& zone = Make("Zone", &station.transform());
        zone.transform().localPosition = {0.0f, 0.03f, 2.0f};
        // Starting inactive makes the later checks mean something: a zone found active was
        // switched on by the board.
        zone.SetActive(false);
        Board& board = TasksBuilder::BuildBoard(Context(), station.transform(), enemies);
        // Raised after the build, so that the board already exists to hear the load and pin its
        // cards.
        GameManager::PlayerLoadedAction.Raise();
        return board;
    }
    // Gives the busy views in pool order as a snapshot. The pool keeps the views, and the list
    // does not follow later changes, so call it again after a card is accepted.
    std::vector<TaskView*> PinnedCards(Board& board) {
        std::vector<TaskView*> pinned;
        for (auto& view : board.viewPool->taskViews) {
            if (view->IsBusy()) pinned.push_back(view.get());
        }
        return pinned;
    }
    // Calls the card's click handler directly with default event data, so neither the card's place
    // on the screen nor what covers it plays a part.
    void Tap(TaskView& card) { card.eventTrigger->OnPointerClick(PointerEventData{}); }
    // Brings the card to the front, waits for it to arrive, then presses its button. ASSERT_TRUE
    // needs a function returning void, and a failure leaves just this helper: the test that called
    // it runs on.
    void Accept(TaskView& card) {
        Tap(card);
        Seconds(0.4f);
        ASSERT_TRUE(card.buttonAccept->Click());
    }

    // Declared before players, which is constructed from it. Members are built in this order and
    // destroyed in reverse, so the store outlives the storage that uses it.
    MemoryPrefsStore store;
    PlayerStorage players{store};
    GameStorage game;
    EnemiesStorage enemies;
    DependencyContainer container;
    std::vector<UIPanelType> panels;
    std::vector<CameraRequest> cameras;
};

TEST_F(TasksTest, ZoneOpensBoardThroughBoardCameraThenShowsSelectionPanel) {
    Offer(2);
    Board& board = BuildBoard();
    ASSERT_TRUE(board.eventZone->gameObject().activeSelf()) << "tasks can be taken: the zone shows";

    board.eventZone->OnInteractedAction.Raise();
    // Opening has two stages. The interaction itself clears the panels and asks for the camera;
    // the selection panel has to wait for the camera's callback.
    EXPECT_EQ(panels, std::vector<UIPanelType>{UIPanelType::None});
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].type, CameraType::Board);
    EXPECT_FLOAT_EQ(cameras[0].blend, 0.5f);
    EXPECT_FALSE(board.buttonClose->IsShown());

    // Plays the part of the camera arriving. Both the second panel and the close button depend on
    // this call.
    cameras[0].done();
    EXPECT_EQ(panels, (std::vector<UIPanelType>{UIPanelType::None, UIPanelType::SelectTasks}));
    EXPECT_TRUE(board.buttonClose->IsShown());
}

TEST_F(TasksTest, CloseButtonLeavesBoardForGamePanel) {
    Offer(1);
    Board& board = BuildBoard();
    board.ShowTasks();
    // Finishes the opening first, so that the close button is up and can be clicked.
    cameras.back().done();
    // Drops the panels raised by the opening. The cameras are kept, which is why the closing
    // request below is the second one, at index 1.
    panels.clear();

    ASSERT_TRUE(board.buttonClose->buttonClose->Click());
    EXPECT_EQ(panels, std::vector<UIPanelType>{UIPanelType::None});
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[1].type, CameraType::GameCamera);
    // The game panel mirrors the opening: it comes back when the camera has arrived, not when the
    // button is pressed.
    cameras[1].done();
    EXPECT_EQ(panels, (std::vector<UIPanelType>{UIPanelType::None, UIPanelType::Game}));
}

// Hidden, the close plate must be gone, not sunk to just above the grass; the hero waits beside
// the board so the board camera sees the cards.
TEST_F(TasksTest, ClosePlateIsGoneWhileHiddenAndHeroWaitsBesideTheBoard) {
    Offer(1);
    Board& board = BuildBoard();
    GameObject& plate = board.buttonClose->bodyTransform->gameObject();
    // Gives the hiding slide time to end, because the plate is switched off at its end and not at
    // its start.
    Seconds(1.0f);
    EXPECT_FALSE(plate.activeSelf()) << "hidden once the board has loaded";

    board.ShowTasks();
    cameras.back().done();
    EXPECT_TRUE(plate.activeSelf()) << "shows while it slides up";
    Seconds(1.0f);
    EXPECT_TRUE(plate.activeSelf());
    EXPECT_NEAR(board.buttonClose->bodyTransform->localPosition.y, BoardButtonClose::kShownHeight, 1e-4f);

    // The closing camera's callback is not run in this test, so the plate slides down and goes
    // without waiting for it.
    board.ExitBoard();
    EXPECT_TRUE(plate.activeSelf()) << "still sliding down";
    Seconds(1.0f);
    EXPECT_FALSE(plate.activeSelf());

    // The board's model is 2.4 m wide; the hero stands past its edge, in front of it.
    const Vector3 spot = board.playerPoint->localPosition;
    // Half of the 2.4 m width is 1.2 m, and 0.3 m more keeps the hero clear of the edge. The
    // absolute value allows either side.
    EXPECT_GT(std::abs(spot.x), 1.2f + 0.3f);
    EXPECT_GT(spot.z, 0.3f);
}

TEST_F(TasksTest, BoardStaysOpenWhileCardIsAtFront) {
    Offer(2);
    Board& board = BuildBoard();
    auto cards = PinnedCards(board);
    Tap(*cards[0]);
    // No time passes between the two taps, so the first card is still on its way when the second
    // is refused. The front place is taken from the tap on, not from the arrival.
    Tap(*cards[1]);
    EXPECT_EQ(board.ShowedTask(), cards[0]) << "a second card cannot come to the front";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(cards[0]->transform().localScale.x, board.scaleShowCard);

    // The board was never opened through ShowTasks here, so a camera request in the list could
    // come only from this call.
    board.ExitBoard();
    EXPECT_TRUE(cameras.empty()) << "no closing while a card is at the front";

    // The same tap that brings a card forward sends it back, and after the return its scale is 1
    // again.
    Tap(*cards[0]);
    Seconds(0.4f);
    EXPECT_EQ(board.ShowedTask(), nullptr);
    EXPECT_FLOAT_EQ(cards[0]->transform().localScale.x, 1.0f);
}

// Five offers against a limit of three, so the board closes because of the limit while offers
// remain.
TEST_F(TasksTest, AcceptsUpToMaxTasksThenClosesAndHidesZone) {
    Offer(5);
    Board& board = BuildBoard();
    for (int taken = 1; taken <= 3; ++taken) {
        // Read afresh on each pass, since the accepted card is no longer pinned and the front of
        // an older list would be that same card.
        Accept(*PinnedCards(board).front());
        EXPECT_EQ(World().PlayerTasksCount(), taken);
        EXPECT_EQ(static_cast<int>(World().AvialableTasks.size()), 5 - taken);
        // Compares two truths. After the first and second task both sides are true, as no camera
        // was asked for; after the third both are false, as the board has asked for the game
        // camera.
        EXPECT_EQ(cameras.empty(), taken < 3) << "the board closes itself only at the limit, taken " << taken;
    }
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].type, CameraType::GameCamera);
    // Three of the five offers were taken, so two cards stay pinned even though the board has
    // closed.
    EXPECT_EQ(PinnedCards(board).size(), 2u);
    EXPECT_FALSE(board.eventZone->gameObject().activeSelf()) << "at the limit the zone hides";
    EXPECT_TRUE(World().IsCompletedSelectTask);
}

// One task is below the limit of three, so it is the lack of further offers that closes the board
// and hides the zone.
TEST_F(TasksTest, AcceptingLastOfferClosesBoard) {
    Offer(1);
    Board& board = BuildBoard();
    Accept(*PinnedCards(board).front());
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].type, CameraType::GameCamera);
    EXPECT_FALSE(board.eventZone->gameObject().activeSelf());
}

TEST_F(TasksTest, CardsShowMonsterAndNextLevelPriceAndSurplusOffersGetNone) {
    Offer(1, MonsterType::Deer);
    Offer(7, MonsterType::Wolf);
    Board& board = BuildBoard();
    auto cards = PinnedCards(board);
    // Eight offers were made and the pinned cards fill the grid exactly. This holds while the grid
    // has no more than eight places; a larger one needs more offers here.
    EXPECT_EQ(cards.size(), static_cast<std::size_t>(TasksBuilder::kGridColumns * TasksBuilder::kGridRows));

    // The deer was offered first, so it sits in the pool's first view and the wolves follow from
    // index 1.
    const TaskView& deer = *board.viewPool->taskViews[0];
    ASSERT_TRUE(deer.IsBusy());
    EXPECT_EQ(deer.monsterNameText->text, "Deer");
    EXPECT_EQ(deer.monsterIconImage->sprite.name, "monster_deer");
    EXPECT_EQ(deer.difficultyText->text, "Dangerous");
    EXPECT_EQ(deer.difficultyText->color, (Color{1, 0, 0, 1}));
    // A species never hunted stands at level 2; the card prices the next one: 3 * 20.
    EXPECT_EQ(deer.monsterPriceText->text, "60");
    EXPECT_EQ(board.viewPool->taskViews[1]->difficultyText->text, "Easy");
    // The same sum with the wolf's base price: 3 * 10.
    EXPECT_EQ(board.viewPool->taskViews[1]->monsterPriceText->text, "30");
}

TEST_F(TasksTest, SelectedTasksFollowTheTaskList) {
    GameObject& canvas = Canvas::Create(*scene, "Canvas").gameObject();
    PanelSelectTasks& panel = TasksBuilder::BuildSelectTasksPanel(Context(), canvas.transform(), enemies);
    panel.Show();
    SelectedTasks& list = *panel.selectedTasks;
    // An assertion rather than an expectation, because cards[2] is read further down and would be
    // out of range in a shorter list.
    ASSERT_GE(list.cards.size(), 3u);
    EXPECT_EQ(list.countTaskText->text, "0");
    EXPECT_FALSE(list.notifyContainer->activeSelf());
    EXPECT_FALSE(list.cards[0]->IsBusy);

    // Added through the record and not through the panel, so the list has to notice the change by
    // itself. The cards fill in the order the tasks were taken.
    World().AddPlayerTask(WorldType::Level_02, InterestType::Chest, MonsterType::Wolf);
    World().AddPlayerTask(WorldType::Level_01, InterestType::Cart, MonsterType::Deer);
    EXPECT_EQ(list.countTaskText->text, "2");
    EXPECT_TRUE(list.notifyContainer->activeSelf());
    EXPECT_EQ(list.cards[0]->monsterNameText->text, "Wolf");
    EXPECT_EQ(list.cards[1]->priceText->text, "60") << "same price as the board's card";
    EXPECT_FALSE(list.cards[2]->IsBusy);

    // Copies the pointer instead of binding a reference to the element, because completing the
    // task takes it out of the list and a reference would be left pointing at another entry.
    const auto first = World().PlayerTasks[0];  // held, as the hunt holds its current task
    first->SetCompletedTask(true);
    EXPECT_EQ(list.countTaskText->text, "1");
    EXPECT_EQ(list.cards[0]->monsterNameText->text, "Deer") << "the rest move up";
    EXPECT_FALSE(list.cards[1]->IsBusy);
    // The card stops being busy at once, but its container is hidden after a short animation, so
    // this check has to wait.
    Seconds(0.4f);
    EXPECT_FALSE(list.cards[1]->containerTask->activeSelf());
}

// The board during the tutorial: it opens only while taking a task is the step to do, or once
// the tutorial is over, and taking the first task does the step.
class BoardTutorialTest : public TasksTest {
protected:
    // Two steps with the board's first: priority 0 comes before 1. The board itself is built later
    // by each test, because the offers must be in the record before that.
    void SetUp() override {
        TasksTest::SetUp();
        Scene::BuildScope scope(*scene);
        GameObject& root = Make("Tutorial");
        controller = &root.AddComponent<TutorialController>();
        controller->dependencyContainerSO = &container;
        arrow = &Make("TutorialArrow").AddComponent<TutorialArrow>();
        arrow->dependencyContainerSO = &container;
        boardStep = &MakeStep("BoardStep", 0);
        nextStep = &MakeStep("NextStep", 1);
    }
    // A lower priority comes earlier in the tutorial. The scene owns the step, so the reference is
    // good until TearDown.
    TutorialTarget& MakeStep(const char* name, int priority) {
        TutorialTarget& step = Make(name).AddComponent<TutorialTarget>();
        step.dependencyContainerSO = &container;
        step.Priority = priority;
        return step;
    }
    // Like BuildBoard, but the board is given its step before the load is raised, since the load
    // sets that step from the record. The level start follows the load, so the tutorial begins
    // from restored steps.
    Board& BuildTutorialBoard() {
        GameObject& station = Make("TaskBoard");
        GameObject& zone = Make("Zone", &station.transform());
        zone.SetActive(false);
        Board& board = TasksBuilder::BuildBoard(Context(), station.transform(), enemies);
        board.tutorialTarget = boardStep;
        GameManager::PlayerLoadedAction.Raise();
        GameManager::LevelStartAction.Raise();
        return board;
    }

    // These point at components the scene owns. They are not to be used once TearDown has reset
    // the scene.
    TutorialController* controller = nullptr;
    TutorialArrow* arrow = nullptr;
    TutorialTarget* boardStep = nullptr;
    TutorialTarget* nextStep = nullptr;
};

TEST_F(BoardTutorialTest, TheZoneOpensOnlyForTheBoardsStepOrAfterTheTutorial) {
    Offer(2);
    Board& board = BuildTutorialBoard();
    const GameObject& zone = board.eventZone->gameObject();
    EXPECT_TRUE(zone.activeSelf()) << "the board's step is current";
    // Completing the board's step makes the next one current. That one is still necessary, so the
    // tutorial is not over and the zone has to close.
    boardStep->SetCompleted(true);
    EXPECT_FALSE(zone.activeSelf()) << "another step is current";
    nextStep->Necessary = false;
    nextStep->SetCompleted(false);  // any report makes the stations look again
    EXPECT_TRUE(zone.activeSelf()) << "only an optional step is left: the tutorial is over";
}

TEST_F(BoardTutorialTest, TakingTheFirstTaskDoesTheStepAndALoadRestoresIt) {
    Offer(2);
    Board& board = BuildTutorialBoard();
    Accept(*PinnedCards(board).front());
    EXPECT_TRUE(boardStep->IsCompleted);
    EXPECT_TRUE(World().IsCompletedSelectTask);
    EXPECT_EQ(arrow->TutorialTarget.get(), nextStep);
    // One offer is left and one task of three is held, so neither the limit nor an empty board
    // explains the hidden zone: the tutorial does.
    EXPECT_FALSE(board.eventZone->gameObject().activeSelf()) << "the next step is elsewhere";

    // Cleared directly, so that the load on the next line is what has to set it again.
    boardStep->IsCompleted = false;
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_TRUE(boardStep->IsCompleted) << "restored from the record";
    // Replaces the record and destroys the old one. SetUp's clearing is not repeated, so this
    // record keeps the offers a new one starts with.
    players.ConcretePlayerData = std::make_unique<PlayerData>();  // a fresh record, no task held
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_FALSE(boardStep->IsCompleted) << "a record without it sets it back";
    EXPECT_TRUE(board.eventZone->gameObject().activeSelf());
}

}  // namespace
}  // namespace hunt::test
