/*
 * Pins down how a PlayerWorld record hands out hunts and follows them to their end. A new record
 * offers the tutorial hunt; topping up draws more offers from the run's seeded generator, and
 * taking a task puts a CurrencyTaskData on the player's own list. Completing that task makes the
 * record drop it during the same call. The action channels are static and outlive a test, so the
 * tests subscribe under the fixture's address and teardown takes those listeners off again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/math/Random.h"
#include "game/events/BoardEvents.h"
#include "game/player/PlayerWorld.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

class PlayerWorldTest : public test::PlayerRecordFixture {
protected:
    // Runs even when an ASSERT has ended the test body early. The listeners hold references to
    // locals of that body, which are gone by now, so they must leave the static channels before
    // anything raises them again. The listener check comes after these calls so that it does not
    // trip over the test's own subscriptions.
    void TearDown() override {
        PlayerWorld::AddedPlayerTaskAction.UnsubscribeAll(this);
        PlayerWorld::AddedRobbersLevelAction.UnsubscribeAll(this);
        BoardEvents::PlayerTaskChangedAction.UnsubscribeAll(this);
        test::ExpectNoListenersLeft();
        test::PlayerRecordFixture::TearDown();
    }
};

TEST_F(PlayerWorldTest, ANewRecordOffersOneTutorialTaskAndHoldsNone) {
    const PlayerWorld world;
    ASSERT_EQ(world.AvialableTasks.size(), 1u);
    EXPECT_EQ(world.AvialableTasks[0]->WorldType, WorldType::Tutorial);
    EXPECT_TRUE(world.AvialableTasks[0]->IsTutorial);
    EXPECT_TRUE(world.PlayerTasks.empty());
    EXPECT_EQ(world.PlayerTasksCount(), 0);
    EXPECT_EQ(world.GetCurrencyTaskData(), nullptr);
    EXPECT_EQ(world.RobbersLevel, 0);
    EXPECT_TRUE(world.playerMonsterLevels.empty());
    EXPECT_FALSE(world.IsUsedTeleportToWitches || world.IsCompletedSelectTask || world.IsCompletedSellResources);
}

TEST_F(PlayerWorldTest, TopsUpOffersToTheTargetAndNeverRemoves) {
    PlayerWorld world;
    world.CheckAvialableTasks(5);
    ASSERT_EQ(world.AvialableTasks.size(), 5u);
    // Offer 0 is the tutorial one the record started with, so topping up to 5 drew four more, at 1
    // to 4, and those must lie in Level_01 to Level_04.
    for (std::size_t i = 1; i < 5; ++i) {
        const TaskData& task = *world.AvialableTasks[i];
        EXPECT_FALSE(task.IsTutorial);
        EXPECT_GE(static_cast<int>(task.WorldType), static_cast<int>(WorldType::Level_01));
        EXPECT_LE(static_cast<int>(task.WorldType), static_cast<int>(WorldType::Level_04));
    }
    // A target of 3 is below the 5 offers held, so the list stays as it is; a target equal to the
    // count is likewise met already.
    world.CheckAvialableTasks(3);
    EXPECT_EQ(world.AvialableTasks.size(), 5u);
    world.CheckAvialableTasks(5);
    EXPECT_EQ(world.AvialableTasks.size(), 5u);
}

TEST_F(PlayerWorldTest, GeneratedTasksDrawUniformlyFromEveryChoice) {
    PlayerWorld world;
    constexpr int kDraws = 8000;
    // The counters are indexed by the enum's number, with Hub at 0 and Tutorial at 5 for the
    // worlds. Indexing is unchecked, so a new enum value needs a longer array.
    std::array<int, 6> worlds{};
    std::array<int, 4> interests{};
    std::array<int, 4> monsters{};
    for (int i = 0; i < kDraws; ++i) {
        const TaskData task = world.GenerateTask(false);
        ++worlds[static_cast<std::size_t>(task.WorldType)];
        ++interests[static_cast<std::size_t>(task.PointOfInterest)];
        ++monsters[static_cast<std::size_t>(task.MonsterType)];
    }
    EXPECT_EQ(worlds[static_cast<std::size_t>(WorldType::Hub)], 0);
    EXPECT_EQ(worlds[static_cast<std::size_t>(WorldType::Tutorial)], 0);
    // Each of four choices expects 2000 draws; the standard deviation is about 39, so 200 off
    // means a skewed draw, not bad luck (and the seed is fixed).
    for (int w = 1; w <= 4; ++w) {
        EXPECT_NEAR(worlds[static_cast<std::size_t>(w)], kDraws / 4, 200) << "world " << w;
    }
    for (int n : interests) {
        EXPECT_NEAR(n, kDraws / 4, 200);
    }
    for (int n : monsters) {
        EXPECT_NEAR(n, kDraws / 4, 200);
    }
}

TEST_F(PlayerWorldTest, TheTutorialTaskIsAlwaysInTheTutorialWorldWithAnyInterestAndMonster) {
    PlayerWorld world;
    std::array<int, 4> interests{};
    std::array<int, 4> monsters{};
    // With even draws, 400 of them leave out one given choice of four with a chance of 0.75 to the
    // power 400, about 1 in 10 to the 50th, so a zero means that choice cannot come up.
    for (int i = 0; i < 400; ++i) {
        const TaskData task = world.GenerateTask(true);
        ASSERT_EQ(task.WorldType, WorldType::Tutorial);
        ASSERT_TRUE(task.IsTutorial);
        ++interests[static_cast<std::size_t>(task.PointOfInterest)];
        ++monsters[static_cast<std::size_t>(task.MonsterType)];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GT(interests[i], 0);
        EXPECT_GT(monsters[i], 0);
    }
}

TEST_F(PlayerWorldTest, TheRunSeedDecidesTheTasks) {
    const auto offers = [](std::uint64_t seed) {
        // Seeding has to come before the record is built, because a new record already draws its
        // tutorial offer. Each call reseeds, so earlier draws do not matter.
        Random::InitState(seed);
        PlayerWorld world;
        world.CheckAvialableTasks(6);
        std::vector<TaskData> tasks;
        for (const auto& task : world.AvialableTasks) {
            // Copied by value so that the lists compare by content; comparing the shared pointers
            // would make two runs of the same seed differ.
            tasks.push_back(*task);
        }
        return tasks;
    };
    EXPECT_EQ(offers(7), offers(7));
    EXPECT_NE(offers(7), offers(8));
}

TEST_F(PlayerWorldTest, TakingATaskRaisesTheTaskChannelTwiceAndTheBoardOnce) {
    PlayerWorld world;
    int taskRaises = 0;
    int boardRaises = 0;
    // Starts at 99 so that a listener that is never called cannot pass for an empty list.
    std::size_t heldDuringFirstRaise = 99;
    PlayerWorld::AddedPlayerTaskAction.Subscribe(this, [&] {
        if (++taskRaises == 1) {
            heldDuringFirstRaise = world.PlayerTasks.size();
        }
    });
    BoardEvents::PlayerTaskChangedAction.Subscribe(this, [&] { ++boardRaises; });

    world.AddPlayerTask(WorldType::Level_02, InterestType::Chest, MonsterType::Cyclop);

    EXPECT_EQ(taskRaises, 2);
    EXPECT_EQ(boardRaises, 1);
    EXPECT_EQ(heldDuringFirstRaise, 0u) << "the new task's own raise comes before it is in the list";
    ASSERT_EQ(world.PlayerTasksCount(), 1);
    const CurrencyTaskData& task = *world.PlayerTasks[0];
    EXPECT_EQ(task, CurrencyTaskData(WorldType::Level_02, InterestType::Chest, MonsterType::Cyclop, false));
    EXPECT_FALSE(task.IsCompleted);
    EXPECT_EQ(world.AvialableTasks.size(), 1u) << "the board removes the offer itself";
}

TEST_F(PlayerWorldTest, FinishingTheCurrentHuntDropsItAndTheNextBecomesCurrent) {
    PlayerWorld world;
    world.AddPlayerTask(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf);
    world.AddPlayerTask(WorldType::Level_03, InterestType::Bodies, MonsterType::Demon);

    // The first task in the list is the current hunt, here the Wolf. Holding a shared pointer
    // keeps the task alive once the list has dropped it, which the checks after completion rely
    // on.
    std::shared_ptr<CurrencyTaskData> current = world.GetCurrencyTaskData();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->MonsterType, MonsterType::Wolf);

    current->SetCompletedTask(true);
    ASSERT_EQ(world.PlayerTasksCount(), 1);
    EXPECT_EQ(world.GetCurrencyTaskData()->MonsterType, MonsterType::Demon);
    // Whoever held the finished task still has it.
    EXPECT_TRUE(current->IsCompleted);
    EXPECT_EQ(current->WorldType, WorldType::Level_01);

    world.GetCurrencyTaskData()->SetCompletedTask(true);
    EXPECT_EQ(world.PlayerTasksCount(), 0);
    EXPECT_EQ(world.GetCurrencyTaskData(), nullptr);
}

// Nothing in the test holds a second reference, unlike the test before, so the list lets go while
// the task's own member function is still running. The task has to stay alive until that call
// returns.
TEST_F(PlayerWorldTest, FinishingATaskOnlyTheListHoldsIsSafe) {
    PlayerWorld world;
    world.AddPlayerTask(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf);
    world.PlayerTasks[0]->SetCompletedTask(true);  // the list lets go of it during the call
    EXPECT_EQ(world.PlayerTasksCount(), 0);
}

TEST_F(PlayerWorldTest, OneCheckDropsEveryFinishedTaskAndKeepsTheOrderOfTheRest) {
    PlayerWorld world;
    const auto task = [](MonsterType monster, bool completed) {
        auto t = std::make_shared<CurrencyTaskData>();
        t->MonsterType = monster;
        t->IsCompleted = completed;
        return t;
    };
    // The two finished tasks sit side by side at 1 and 2, which catches a removal loop that steps
    // past the element sliding into a freed place. IsCompleted is set directly so that no task is
    // dropped before the one check runs.
    world.PlayerTasks = {task(MonsterType::Wolf, false), task(MonsterType::Demon, true), task(MonsterType::Deer, true),
                         task(MonsterType::Cyclop, false)};
    world.CheckFinishedTasks();
    ASSERT_EQ(world.PlayerTasksCount(), 2);
    EXPECT_EQ(world.PlayerTasks[0]->MonsterType, MonsterType::Wolf);
    EXPECT_EQ(world.PlayerTasks[1]->MonsterType, MonsterType::Cyclop);
}

TEST_F(PlayerWorldTest, EachRecordKeepsItsOwnListWhenATaskChanges) {
    PlayerWorld first;
    first.AddPlayerTask(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf);
    PlayerWorld copy = first;
    ASSERT_EQ(copy.PlayerTasksCount(), 1);
    EXPECT_NE(copy.PlayerTasks[0], first.PlayerTasks[0]) << "a copy holds its own tasks";

    first.PlayerTasks[0]->SetCompletedTask(true);
    EXPECT_EQ(first.PlayerTasksCount(), 0);
    EXPECT_EQ(copy.PlayerTasksCount(), 1);
    EXPECT_FALSE(copy.PlayerTasks[0]->IsCompleted);

    {
        // The assigned record lives only for this block, so the raise after it also shows that a
        // destroyed record no longer listens.
        PlayerWorld assigned;
        assigned = copy;
        EXPECT_EQ(assigned, copy);
    }
    // Both copies listen; the channel still reaches the survivors only.
    copy.PlayerTasks[0]->SetCompletedTask(true);
    EXPECT_EQ(copy.PlayerTasksCount(), 0);
}

TEST_F(PlayerWorldTest, TheFirstQuestionAboutASpeciesCreatesItAtLevelTwo) {
    PlayerWorld world;
    // A plain lookup creates nothing, so it must come before the level question, which adds the
    // missing entry.
    EXPECT_EQ(world.GetResourceSet(ResourceType::Wolf_Head), nullptr);
    EXPECT_EQ(world.GetResourceLevel(ResourceType::Wolf_Head), 2);
    ASSERT_EQ(world.playerMonsterLevels.size(), 1u);
    EXPECT_EQ(world.playerMonsterLevels[0].Level, 2);

    EXPECT_EQ(world.AddMonsterLevel(ResourceType::Wolf_Head).Level, 3);
    EXPECT_EQ(world.GetResourceLevel(ResourceType::Wolf_Head), 3);

    // A finishing blow on a species never asked about starts it at 1 and raises it to 2.
    EXPECT_EQ(world.AddMonsterLevel(ResourceType::Deer_Head).Level, 2);
    EXPECT_EQ(world.playerMonsterLevels.size(), 2u);
}

TEST_F(PlayerWorldTest, RobbersLevelRisesAndTellsTheRobbers) {
    PlayerWorld world;
    int raises = 0;
    int levelSeen = -1;
    PlayerWorld::AddedRobbersLevelAction.Subscribe(this, [&] {
        ++raises;
        levelSeen = world.RobbersLevel;
    });
    world.AddRobbersLevel();
    world.AddRobbersLevel();
    EXPECT_EQ(world.RobbersLevel, 2);
    EXPECT_EQ(raises, 2);
    EXPECT_EQ(levelSeen, 2) << "the level rises before the robbers hear of it";
}

TEST_F(PlayerWorldTest, GuidedStepFlagsOnlyGoOneWay) {
    PlayerWorld world;
    world.SetCompletedSelectTask();
    world.SetCompletedSellResources();
    world.SetCompletedTeleportTask();
    // A second call leaves the flag set, which a toggle would not.
    world.SetCompletedSelectTask();
    EXPECT_TRUE(world.IsCompletedSelectTask);
    EXPECT_TRUE(world.IsCompletedSellResources);
    EXPECT_TRUE(world.IsUsedTeleportToWitches);
}

}  // namespace
}  // namespace hunt
