// A whole hunt in the game scene: take a task, travel, follow the tracks, meet the monster, fight
// it by standing still, finish it with the swipe and either meet the next task's monster or go
// home with the head.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/CampfireRobbers.h"
#include "game/monsters/EnemyMonster.h"
#include "game/monsters/EnemyRobber.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/tasks/Board.h"
#include "game/tasks/TeleportToLevel.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/StepTracesMonster.h"
#include "support/AllocationCounter.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

class FightTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Seconds(3.0f);
        panels.clear();
        panelTimes.clear();
    }
    /// The shared trip, and the hero counted in the forest.
    void Travel() {
        GameSceneFixture::Travel();
        ASSERT_EQ(Hero().CurrencyWorld, WorldType::Level_01);
    }
    /// From the point of interest along the whole trail, until the monster shows at its end.
    void FollowTheTracks() {
        InterestPoint* point = CurrentLevel()->CurrrencyInterestPoint.get();
        ASSERT_NE(point, nullptr);
        Transform* zone = point->transform().Find("Zone");
        ASSERT_NE(zone, nullptr);
        Hero().transform().SetPosition(zone->position());
        Seconds(2.0f);
        StepTracesInterestPoint& traces = *point->StepTraces;
        ASSERT_TRUE(traces.IsGenerated);
        std::vector<Vector3> trail{zone->position()};
        // Stop a few metres short of the end: the monster stands there.
        trail.insert(trail.end(), traces.allPoints.begin(), traces.allPoints.end() - 6);
        WalkAlong(trail);
        ASSERT_NE(Monster(), nullptr);
        ASSERT_TRUE(Monster()->gameObject().activeInHierarchy()) << "the monster shows at the end of its tracks";
    }
    /// Stands still (the stick rests) until the monster kneels; the hero fights on his own.
    void FightUntilBeaten(float seconds = 40.0f) {
        const float until = Time::time + seconds;
        while (!Monster()->IsDead() && Time::time < until) Frames(1);
        ASSERT_TRUE(Monster()->IsDead()) << "standing still near the monster fights it to its knees";
        EXPECT_FALSE(Hero().HeroStats->IsDead) << "a fresh hero beats a first monster";
    }
    /// Steps onto the finishing zone (the hero may be standing in it already), waits for the
    /// swipe panel and swipes.
    void FinishWithASwipe() {
        BarEventZone* zone = Monster()->eventZone.get();
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->gameObject().activeInHierarchy()) << "a beaten monster offers its finishing zone";
        ASSERT_TRUE(StandInTheFinishingZone()) << "standing in the zone asks for the swipe";
        EXPECT_FALSE(zone->gameObject().activeInHierarchy()) << "the zone is used up";
        UIMiniGameEvents::SwipedSucceffulyAction.Raise();
    }
};

TEST_F(FightTest, TheLastTasksMonsterIsFoughtFinishedAndItsHeadGoesHomeInTheBag) {
    TakeTask(MonsterType::Wolf);
    PlayerWorld& world = Record().PlayerWorld;
    const int levelBefore = world.GetResourceLevel(ResourceType::Wolf_Head);
    const int priceAtLevel = session->gameStorage.GameParameters().Balance.ResourcesBalance.GetResourcePrice(
        ResourceType::Wolf_Head, levelBefore + 1);
    std::shared_ptr<CurrencyTaskData> task = world.GetCurrencyTaskData();
    ASSERT_NE(task, nullptr);
    Travel();
    FollowTheTracks();
    FightUntilBeaten();
    FinishWithASwipe();
    const float swiped = Time::time;
    Seconds(2.0f);

    const InventoryItem* heads = Record().PlayerInventory.GetInventoryItem(ResourceType::Wolf_Head);
    ASSERT_NE(heads, nullptr) << "the head flew into the bag";
    EXPECT_EQ(heads->Count, 1);
    EXPECT_EQ(heads->TotalPrice, priceAtLevel) << "priced at the level the kill raised it to";
    EXPECT_EQ(world.GetResourceLevel(ResourceType::Wolf_Head), levelBefore + 1);
    EXPECT_TRUE(task->IsCompleted);
    EXPECT_EQ(world.GetCurrencyTaskData(), nullptr);
    EXPECT_TRUE(Monster()->ExecutedHead());

    // Home: the result panel, the change screen, then the hub.
    Seconds(6.0f);
    const auto shown = [&](UIPanelType type) {
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i] == type && panelTimes[i] > swiped) return panelTimes[i] - swiped;
        }
        return -1.0f;
    };
    // Counted from the swipe, the head's flight comes first: the result panel follows it by 2.5 s,
    // the change screen 2 s later.
    const float result = shown(UIPanelType::LevelResult);
    EXPECT_GT(result, 2.5f);
    EXPECT_LT(result, 4.5f);
    EXPECT_NEAR(shown(UIPanelType::ChangeLocation) - result, 2.0f, 0.05f);
    EXPECT_EQ(Hero().CurrencyWorld, WorldType::Hub) << "after the last task the hero goes home";
    EXPECT_EQ(Record().PlayerInventory.GetResourceCount(ResourceType::Wolf_Head), 1) << "with the head";
}

TEST_F(FightTest, AfterATaskWithMoreToDoTheNextMonsterWaitsAtTheEndOfNewTracks) {
    TakeTask(MonsterType::Wolf);
    TakeTask(MonsterType::Deer);
    Travel();
    FollowTheTracks();
    EnemyMonster* first = Monster();
    FightUntilBeaten();
    FinishWithASwipe();
    Seconds(3.0f);

    EXPECT_EQ(Record().PlayerWorld.GetCurrencyTaskData()->MonsterType, MonsterType::Deer);
    EnemyMonster* next = Monster();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first) << "the next task's monster is placed";
    EXPECT_EQ(next->TypeMonster, MonsterType::Deer);
    EXPECT_TRUE(next->gameObject().activeInHierarchy()) << "visible at once, not tied to the old tracks";
    StepTracesMonster* tracks = first->stepTracesMonster.get();
    ASSERT_NE(tracks, nullptr);
    EXPECT_TRUE(tracks->IsGenerated) << "tracks lead from the dead monster";
    EXPECT_LT(glm::distance(tracks->monsterPosition, next->transform().position()), 4.0f) << "to the new monster";
    EXPECT_EQ(Hero().CurrencyWorld, WorldType::Level_01) << "the hunt goes on";
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), UIPanelType::Game);
}

// Once the first strikes have been exchanged (pools of markers and bars grown), the frames of a
// fight allocate nothing: strikes, their tweens and callbacks, health bars and their timers. The
// frame the monster falls in is not fighting any more: it lays out the finishing zone.
TEST_F(FightTest, FramesOfAFightAllocateNothingOnceItIsUnderWay) {
    TakeTask(MonsterType::Wolf);
    Travel();
    FollowTheTracks();
    Seconds(2.0f);
    ASSERT_FALSE(Monster()->IsDead()) << "the fight should still be on after its first strikes";
    int frames = 0;
    int allocatingFrames = 0;
    std::size_t total = 0;
    const float until = Time::time + 40.0f;
    while (!Monster()->IsDead() && Time::time < until) {
        bench::AllocationCounter::Begin();
        Frames(1);
        const std::size_t count = bench::AllocationCounter::Pause();
        if (Monster()->IsDead()) break;
        ++frames;
        if (count > 0 && allocatingFrames++ < 5)
            ADD_FAILURE() << "fight frame " << frames << " allocated " << count << " times";
        total += count;
    }
    EXPECT_TRUE(Monster()->IsDead()) << "the hero should have beaten the monster by standing still";
    EXPECT_GT(frames, 60) << "the measured part of the fight should last a while";
    EXPECT_EQ(total, 0u) << allocatingFrames << " of " << frames
                         << " fight frames allocated (HUNT_BENCH_TRACE_ALLOCS=1 in the benchmarks shows where)";
}

// Standing still must be enough against a first monster of any species: every one of them must
// come within the hero's reach while it fights, and a fresh hero must outlast it.
class FightEverySpeciesTest : public FightTest, public ::testing::WithParamInterface<MonsterType> {};

TEST_P(FightEverySpeciesTest, AFreshHeroWhoStandsStillBeatsTheMonster) {
    TakeTask(GetParam());
    Travel();
    FollowTheTracks();
    // He stops a few metres off, in its sight: the monster has to come to him.
    const Vector3 monster = Monster()->transform().position();
    Vector3 away = Hero().transform().position() - monster;
    away.y = 0.0f;
    Hero().transform().SetPosition(monster + glm::normalize(away) * 4.0f);
    FightUntilBeaten();
}

INSTANTIATE_TEST_SUITE_P(Species, FightEverySpeciesTest, ::testing::ValuesIn(AllMonsterTypes),
                         [](const ::testing::TestParamInfo<MonsterType>& param) { return ToString(param.param); });

TEST_F(FightTest, AHeroWhoStandsByACampBeatsItsRobbersAndPicksUpTheirCoins) {
    TakeTask(MonsterType::Wolf);
    Travel();
    Level& level = *CurrentLevel();
    ASSERT_FALSE(level.campfireRobbers.empty()) << "a location has robber camps";
    CampfireRobbers* camp = level.campfireRobbers.front()->GetComponent<CampfireRobbers>();
    ASSERT_NE(camp, nullptr);
    ASSERT_FALSE(camp->enemies.empty());
    const int coinsBefore = Record().PlayerInventory.GetResourceCount(ResourceType::Coin);
    const int levelBefore = Record().PlayerWorld.RobbersLevel;
    std::vector<EnemyRobber*> robbers;
    for (const CampfireRobbers::Entry& entry : camp->enemies) {
        robbers.push_back(ComponentCast<EnemyRobber>(entry.object.get()));
    }

    // Beside the camp, stick at rest: the robbers come at him and he fights them on his own.
    Hero().transform().SetPosition(camp->transform().position() + Vector3(3.0f, 0.0f, 0.0f));
    const auto allDead = [&] {
        for (EnemyRobber* robber : robbers) {
            if (!robber->IsDead()) return false;
        }
        return true;
    };
    const float until = Time::time + 40.0f;
    while (!allDead() && Time::time < until) Frames(1);
    ASSERT_TRUE(allDead()) << "standing by the camp clears it";
    EXPECT_FALSE(Hero().HeroStats->IsDead);
    EXPECT_EQ(Record().PlayerWorld.RobbersLevel, levelBefore + static_cast<int>(robbers.size()));

    // The coins land around the bodies and come to the hero standing near them.
    Seconds(6.0f);
    const int perRobber = EnemyRobber::kCoinCount * robbers.front()->CoinsPerPickUp();
    EXPECT_EQ(Record().PlayerInventory.GetResourceCount(ResourceType::Coin) - coinsBefore,
              perRobber * static_cast<int>(robbers.size()));
}

}  // namespace
}  // namespace hunt
