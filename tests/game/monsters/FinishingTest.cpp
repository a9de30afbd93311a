// A beaten monster: kneeling, its finishing zone and the parent monsters it waits for, the swipe,
// the head and what it books, the task, and what comes next (the next monster with tracks to it,
// or the way home).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/frame/ResourcesStorage.h"
#include "game/monsters/MonsterAnimationController.h"
#include "game/monsters/RobberBuilder.h"
#include "game/world/BarEventZone.h"
#include "game/world/Hub.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/Level.h"
#include "game/world/LocationBuilder.h"
#include "game/world/LocationController.h"
#include "game/world/LocationTestSupport.h"
#include "game/world/StepTracesMonster.h"
#include "game/world/TracksBuilder.h"

#include "MonsterFixture.h"

namespace hunt {
namespace {

// Drives beaten monsters through death, finishing and what follows, and checks the effect on the
// scene, the player's record, the inventory and the order of the panels. The first suite sets
// monsters on bare ground; the second builds a location from templates, so that tasks, zones and
// the way home take part. Panels, head flights and markers come from the fixture's recorders,
// which append to vectors, so the tests read them as a log and clear them where earlier entries
// would mislead. A hunt needs its calls in order: tasks, load, monster shown, kill, hero in the
// zone, swipe, and only then does the head come off.
bool ZoneShown(const EnemyMonster& monster) { return monster.eventZone->gameObject().activeSelf(); }

bool Kneels(const EnemyMonster& monster) {
    return monster.animationController->monsterAnimator->GetBool(MonsterAnimationController::kKneel);
}

// ---------------------------------------------------------------- two monsters, no location

class BeatenMonsterTest : public test::MonsterFixture {};

TEST_F(BeatenMonsterTest, WithItsHelperAliveTheBeatenMonsterShowsNoZoneUntilTheHelperDies) {
    // Thirty metres keeps the hero out of the fight, so the monsters lose health only through
    // Kill.
    AddHero(Vector3(0.0f, 0.0f, 30.0f));
    EnemyMonster& wolf = AddMonster(MonsterType::Wolf, Vector3(0.0f));
    EnemyMonster& helper = AddMonster(MonsterType::Wolf, Vector3(1.5f, 0.0f, 1.5f), true);
    wolf.AddParentMonster(helper);
    wolf.AddParentMonster(helper);  // twice is once
    ASSERT_EQ(wolf.parentMonsters.size(), 1u);
    Frames(2);

    // The wolf dies first on purpose: with its parent monster alive it must kneel and wait. The
    // frame after the kill lets the state machine and the animator settle before they are read.
    Kill(wolf);
    Frames(1);
    EXPECT_TRUE(Kneels(wolf));
    EXPECT_EQ(wolf.stateMachine.CurrentState, &wolf.MonsterDeathState);
    EXPECT_FALSE(wolf.meshAgent->enabled()) << "the beaten body stops and cannot be walked into";
    EXPECT_FALSE(wolf.capsuleColliderMonster->enabled());
    EXPECT_FALSE(ZoneShown(wolf)) << "its helper still fights";

    // No frame runs between this kill and the checks, so the helper's death has to reach the
    // waiting wolf inside the damage call itself, not on a later update.
    Kill(helper);
    EXPECT_TRUE(ZoneShown(wolf));
    EXPECT_TRUE(helper.ExecutedHead()) << "a helper gives its head at once";
    EXPECT_FALSE(Kneels(helper));
    // One flight, not two: the helper's head has gone off, while the wolf keeps its own until it
    // is finished.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].type, ResourceType::Wolf_Head);
}

TEST_F(BeatenMonsterTest, ASecondDeathReportDoesNothingUntilTheMonsterIsReadiedAgain) {
    AddHero(Vector3(0.0f, 0.0f, 30.0f));
    EnemyMonster& wolf = AddMonster(MonsterType::Wolf, Vector3(0.0f));
    Animator& animator = *wolf.animationController->monsterAnimator;
    Kill(wolf);
    ASSERT_TRUE(ZoneShown(wolf));
    // Consuming the trigger also clears it. The later GetTrigger can therefore be true only if a
    // second fall has set it again.
    ASSERT_TRUE(animator.ConsumeTrigger(MonsterAnimationController::kExecutionIdle)) << "the pose starts kneeling";
    // Raising the zone's action by hand replaces a hero walking in. It must hide the zone and ask
    // for the mini game exactly once; that count is the baseline for the repeat below.
    wolf.eventZone->OnInteractedAction.Raise();
    ASSERT_FALSE(ZoneShown(wolf));
    ASSERT_EQ(std::count(panels.begin(), panels.end(), UIPanelType::MiniGame), 1);

    wolf.Stats().Damage(5);  // a blow on the kneeling body
    Frames(1);
    EXPECT_FALSE(ZoneShown(wolf)) << "the zone was used";
    EXPECT_FALSE(animator.GetTrigger(MonsterAnimationController::kExecutionIdle)) << "it does not fall again";
    EXPECT_EQ(wolf.stateMachine.CurrentState, &wolf.MonsterDeathState);
    EXPECT_EQ(std::count(panels.begin(), panels.end(), UIPanelType::MiniGame), 1);

    // Readying has to undo the whole death: state, pose, agent and collider. It must refill health
    // too, because Kill deals exactly what GetHealth returns and would deal nothing to a monster
    // left at zero.
    wolf.PrepareToLevel();
    EXPECT_FALSE(wolf.IsDead());
    EXPECT_FALSE(Kneels(wolf));
    EXPECT_TRUE(wolf.meshAgent->enabled() && wolf.capsuleColliderMonster->enabled());
    Kill(wolf);
    EXPECT_TRUE(ZoneShown(wolf)) << "readied again, it can be beaten again";
}

// ---------------------------------------------------------------- in a location

class FinishingTest : public test::MonsterFixture {
protected:
    // The stores are filled before BuildTemplates gets their addresses, and they are members so
    // that those addresses stay valid: the fixture's TearDown drops the scene before the members
    // are destroyed. A store made local to this method would leave dangling pointers behind.
    void SetUp() override {
        MonsterFixture::SetUp();
        interestPoints = TracksBuilder::BuiltInInterestPoints(container, &gameStorage);
        // Each set goes in carrying nothing but its type; FillRoster then works on a roster that
        // already has one entry per species.
        for (MonsterType type : AllMonsterTypes) {
            MonsterSet set;
            set.typeMonster = type;
            enemies.enemyMonsters.push_back(set);
        }
        MonsterBuilder::FillRoster(enemies, Assets());
        enemies.CampfireRobbersTemplate = RobberBuilder::CampTemplate(Assets());
        locations = LocationsStorage::Parse(test::LocationsJson());
        LocationBuilder::BuildTemplates(
            locations, LocationAssets{&interestPoints, &playerStorage, &enemies, &container, &gameStorage});

        Scene::BuildScope scope(*scene);
        controller = &Make("LocationController").AddComponent<LocationController>();
        controller->dependencyContainerSO = &container;
        controller->locationsStorageSO = &locations;
        controller->container = &Make("Locations").transform();
        GameObject& hubObject = Make("Hub");
        // Two hundred metres puts the hub well off the fixture's ground, so a hero found at its
        // spawn point has really travelled there.
        hubObject.transform().SetPosition(Vector3(200.0f, 0.0f, 0.0f));
        auto& hub = hubObject.AddComponent<Hub>();
        hub.dependencyContainerSO = &container;
        hub.HeroSpawnPoint = &Make("HeroSpawnPoint", &hubObject.transform()).transform();
    }

    /// Takes the tasks, builds the location, shows its monster; the hero waits out of its sight.
    Level& Hunt(const std::vector<MonsterType>& monsters) {
        // Tasks go in before the load, because the location's first monster comes from the first
        // task. Their order is the order of the hunt, which the chain test relies on.
        for (MonsterType type : monsters) World().AddPlayerTask(WorldType::Level_01, InterestType::Cart, type);
        hero = &AddHero(Vector3(0.0f));
        Level* level = nullptr;
        controller->LoadLevel(WorldType::Level_01, level);
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        EXPECT_NE(level, nullptr);
        // LoadLevel hands out the level before the location is complete, so frames must run until
        // the flag is set. Two seconds is the limit, not the expected time.
        EXPECT_TRUE(RunUntil([&] { return controller->IsLocationLoaded; }, 2.0f));
        hero->transform().SetPosition(level->HeroSpawnPoint());
        // Called by hand in place of a hero who follows the tracks; the frame after it lets the
        // monster that was brought out start up.
        level->OnUpdatedSteps(1.0f);
        Frames(1);
        return *level;
    }

    /// A hunt whose monster comes with a helper (the species' level is above the threshold).
    Level& HuntWithHelper() {
        const int needed = gameStorage.GameParameters().Balance.EnemiesBalance.NeedLevelForHelpers;
        // The helper needs a level strictly above the threshold, hence the <=: with a threshold of
        // 5 the loop would stop at 6. It runs before Hunt because the helper is expected as soon
        // as the location is up.
        while (World().GetResourceLevel(ResourceType::Wolf_Head) <= needed) {
            World().AddMonsterLevel(ResourceType::Wolf_Head);
        }
        Level& level = Hunt({MonsterType::Wolf});
        EXPECT_TRUE(level.CurrencyHelper);
        return level;
    }

    static EnemyMonster& MonsterOf(const Level& level) {
        // The cast is unchecked, so the level must have a current monster. After a finish the same
        // call gives the next monster, so a test that still needs the beaten one has to keep its
        // reference from before.
        return *static_cast<EnemyMonster*>(level.GetCurrencyMonster());
    }

    /// Beats the monster, walks into its zone, swipes; returns when the head has been taken.
    void BeatAndFinish(EnemyMonster& monster) {
        // A failed ASSERT in here leaves only this helper and the calling test runs on, so callers
        // check the recorded flights or panels again before they index or dereference them.
        Kill(monster);
        ASSERT_TRUE(ZoneShown(monster));
        hero->transform().SetPosition(monster.eventZone->transform().position());
        // Looks only at the last panel, so it would pass at once if a mini game were already on
        // top. In a chain of hunts the Game panel shown after each finish keeps the condition
        // honest.
        ASSERT_TRUE(RunUntil([&] { return !panels.empty() && panels.back() == UIPanelType::MiniGame; }, 2.0f))
            << "standing in the zone asks for the swipe";
        Seconds(0.2f);
        EXPECT_LT(glm::distance(hero->transform().position(), monster.eventZone->transform().position()), 0.01f)
            << "the hero steps onto the zone";
        // The swipe is raised as an event, with no mini game on screen. The head does not come off
        // in this call but with the hero's blow, hence the wait that follows.
        UIMiniGameEvents::SwipedSucceffulyAction.Raise();
        ASSERT_TRUE(RunUntil([&] { return monster.ExecutedHead(); }, 2.0f)) << "the hero's blow takes the head";
    }

    InterestPointStorage interestPoints;
    EnemiesStorage enemies;
    LocationsStorage locations;
    LocationController* controller = nullptr;
    PlayerController* hero = nullptr;
};

TEST_F(FinishingTest, TheLastTasksHeadIsBookedAndTheHeroGoesHomeAfterTheResultAndTheChangeScreen) {
    Level& level = Hunt({MonsterType::Wolf});
    EnemyMonster& wolf = MonsterOf(level);
    ASSERT_EQ(World().GetResourceLevel(ResourceType::Wolf_Head), 2);
    // Read before the beating. The flight must start at this x and z, while its height is the
    // fixed kHeadStartHeight and not the height of the head.
    const Vector3 head = wolf.headTransform->position();
    BeatAndFinish(wolf);
    ASSERT_FALSE(flights.empty());
    // The moment the head left is the zero point for the delays below, taken from the record so
    // that frames spent waiting do not blur it.
    const float t0 = flights.back().time;

    EXPECT_EQ(World().GetResourceLevel(ResourceType::Wolf_Head), 3) << "the finishing blow raises the species' level";
    const Flight& flight = flights.back();
    EXPECT_EQ(flight.start, Vector3(head.x, EnemyMonster::kHeadStartHeight, head.z));
    EXPECT_EQ(flight.target, &hero->transform());
    EXPECT_FALSE(flight.scaleEnd);
    EXPECT_FLOAT_EQ(flight.delayToMove, EnemyMonster::kHeadDelayToMove);
    EXPECT_EQ(Inventory().GetResourceCount(ResourceType::Wolf_Head), 1);
    // The price is looked up at level 3, not 2: the finishing blow raises the level first and the
    // head is priced at the raised one. Swapping those two steps would book the cheaper or dearer
    // price of level 2.
    EXPECT_EQ(Inventory().GetInventoryItem(ResourceType::Wolf_Head)->TotalPrice,
              gameStorage.GameParameters().Balance.ResourcesBalance.GetResourcePrice(ResourceType::Wolf_Head, 3));
    // The damage numbers of the beating are markers too; the head's is the one that counts up.
    std::erase_if(markers, [](const Marker& m) { return m.count <= 0; });
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].count, 1);
    EXPECT_EQ(markers[0].color, Color::white());
    EXPECT_EQ(markers[0].icon, ResourcesBuilder::BuiltInStorage().Resources.GetResource(ResourceType::Wolf_Head)->Icon);
    EXPECT_LT(
        glm::distance(markers[0].position, hero->transform().position() + kVector3Up * EnemyMonster::kHitPointRise),
        0.01f);
    for (const Ref<GameObject>& part : wolf.headParts) EXPECT_FALSE(part->activeSelf());
    EXPECT_TRUE(wolf.animationController->monsterAnimator->GetBool(MonsterAnimationController::kExecutionDeath));
    // Compares colours and not material pointers, so a body that wears its own copy of the death
    // material passes as well.
    EXPECT_EQ(wolf.skinnedMeshRendererBodies[0]->sharedMaterial()->color, wolf.deathMaterial->color);
    EXPECT_EQ(World().GetCurrencyTaskData(), nullptr) << "the task is done";

    const Vector3 stood = hero->transform().position();
    // The hero's first change of position marks the start of the slide. Six seconds leaves room
    // beyond the expected 4.9.
    ASSERT_TRUE(RunUntil([&] { return hero->transform().position() != stood; }, 6.0f));
    // One frame at 60 per second is about 0.0167 s, and the extra 0.0001 absorbs float rounding.
    // The slide is allowed two frames, the panels one.
    const float frame = 1.0f / 60.0f + 1e-4f;
    EXPECT_NEAR(Time::time - t0, 4.9f, 2.0f * frame) << "the slide home starts 4.9 s after the head";
    const std::vector<UIPanelType> expected = {UIPanelType::MiniGame, UIPanelType::None, UIPanelType::LevelResult,
                                               UIPanelType::ChangeLocation};
    // Must be fatal, since the next lines index panelTimes by position: entry 2 is the result at
    // 2.5 s, entry 3 the change screen at 4.5 s. The slide then follows 0.4 s later, at 4.9 s.
    ASSERT_EQ(panels, expected);
    EXPECT_NEAR(panelTimes[2] - t0, 2.5f, frame);
    EXPECT_NEAR(panelTimes[3] - t0, 4.5f, frame);
    Seconds(0.2f);
    EXPECT_EQ(hero->CurrencyWorld, WorldType::Hub);
    EXPECT_LT(glm::distance(hero->transform().position(), container.Hub->HeroSpawnPoint->position()), 0.01f);
}

TEST_F(FinishingTest, EachNextTaskBringsItsMonsterInAnotherZoneWithTracksFromTheLastBody) {
    const std::vector<MonsterType> chain = {MonsterType::Wolf,   MonsterType::Deer, MonsterType::Demon,
                                            MonsterType::Cyclop, MonsterType::Wolf, MonsterType::Deer};
    Level& level = Hunt(chain);
    // Six monsters make five changes, i from 0 to 4. The last Deer is placed but not beaten,
    // because finishing it would start the way home and bring up LevelResult, which must not
    // appear here.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        SCOPED_TRACE(std::string("after the ") + ToString(chain[i]));
        EnemyMonster& beaten = MonsterOf(level);
        ASSERT_EQ(beaten.TypeMonster, chain[i]);
        // Read before the finish, as the same call returns the new monster's zone afterwards.
        LevelZone* before = level.GetLevelZoneByType(LevelZone::Type::Monster);
        BeatAndFinish(beaten);
        ASSERT_FALSE(panels.empty());
        EXPECT_EQ(panels.back(), UIPanelType::Game) << "the game panel is back at once";
        Seconds(0.5f);

        EnemyMonster& next = MonsterOf(level);
        ASSERT_NE(&next, &beaten);
        EXPECT_EQ(next.TypeMonster, chain[i + 1]);
        EXPECT_TRUE(next.gameObject().activeInHierarchy()) << "visible at once, not tied to any tracks";
        LevelZone* zone = level.GetLevelZoneByType(LevelZone::Type::Monster);
        ASSERT_NE(zone, nullptr);
        EXPECT_NE(zone, before) << "another zone than the last monster's";
        // Just one zone may be taken, so the last monster's zone has to be given back when the
        // next is placed. If it were not, the free zones would shrink with every task in the
        // chain.
        EXPECT_EQ(level.GetFreeZones().size(), level.levelZones.size() - 1) << "only the new monster's zone is used";
        EXPECT_LT(glm::distance(next.transform().position(), zone->RandomPoint), 0.5f);

        // The tracks belong to the beaten monster's component although they lead to the next one,
        // so they are read from the body. Their goal must equal the zone's point exactly; the path
        // itself may end up to half a metre off.
        StepTracesMonster& tracks = *beaten.stepTracesMonster;
        EXPECT_TRUE(tracks.IsGenerated) << "the tracks start at the body";
        EXPECT_EQ(tracks.monsterPosition, zone->RandomPoint);
        ASSERT_FALSE(tracks.path.empty());
        EXPECT_LT(glm::distance(tracks.path.back(), zone->RandomPoint), 0.5f);
        EXPECT_TRUE(beaten.gameObject().activeInHierarchy()) << "the body stays";
    }
    EXPECT_FALSE(std::count(panels.begin(), panels.end(), UIPanelType::LevelResult));
}

TEST_F(FinishingTest, WithoutAMonsterZoneTheNextPlacementIsReportedAndStillMade) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one has to be put back before this test
    // returns; otherwise later errors would go to a dead object.
    Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    Level& level = Hunt({MonsterType::Wolf, MonsterType::Wolf});
    EnemyMonster& wolf = MonsterOf(level);
    // Cleared only after Hunt, so the first monster is placed normally and just the second
    // placement finds no zone.
    level.ClearAllZones();
    BeatAndFinish(wolf);
    Seconds(0.5f);
    Debug::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Failed get_levelZoneByType: " + wolf.gameObject().name);
    EXPECT_NE(level.GetCurrencyMonster(), &wolf) << "the next monster is placed all the same";
}

// A helper (fastDeath) gives its head the moment it falls: no kneeling, zone or swipe, and no
// finishing blow to raise the species' level. It completes the task only when it is the hunted
// monster itself.
TEST_F(FinishingTest, AHelpersFastDeathGivesItsHeadAtOnceAndCompletesNothing) {
    Level& level = HuntWithHelper();
    EnemyMonster& hunted = MonsterOf(level);
    EnemyMonster& helper = *level.CurrencyHelper->GetComponent<EnemyMonster>();
    ASSERT_TRUE(helper.fastDeath);
    // Read here and not written as a number, because HuntWithHelper has already raised the level
    // past the threshold.
    const int speciesLevel = World().GetResourceLevel(ResourceType::Wolf_Head);
    Kill(helper);
    EXPECT_TRUE(helper.ExecutedHead());
    EXPECT_FALSE(Kneels(helper));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(Inventory().GetResourceCount(ResourceType::Wolf_Head), 1);
    EXPECT_EQ(World().GetResourceLevel(ResourceType::Wolf_Head), speciesLevel);
    EXPECT_NE(World().GetCurrencyTaskData(), nullptr) << "the hunted monster still fights";
    EXPECT_FALSE(ZoneShown(hunted));
    EXPECT_TRUE(panels.empty());

    // Works only because the helper is dead by now: BeatAndFinish demands a visible zone right
    // after the kill.
    BeatAndFinish(hunted);
    EXPECT_EQ(World().GetCurrencyTaskData(), nullptr) << "its own head completes the task";
}

TEST_F(FinishingTest, AHuntedMonsterWithAFastDeathCompletesTheTaskAtOnce) {
    Level& level = Hunt({MonsterType::Wolf});
    EnemyMonster& hunted = MonsterOf(level);
    hunted.fastDeath = true;
    Kill(hunted);
    EXPECT_TRUE(hunted.ExecutedHead());
    EXPECT_EQ(World().GetResourceLevel(ResourceType::Wolf_Head), 2) << "no finishing blow, no level";
    EXPECT_EQ(World().GetCurrencyTaskData(), nullptr);
    // Lands between the two steps of the way home: 2.6 s is past the result at 2.5 s but before
    // the change screen at 4.5 s, so LevelResult is still the last panel.
    Seconds(2.6f);
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), UIPanelType::LevelResult);
}

TEST_F(FinishingTest, AHelperFinishedAfterTheLastTasksMonsterStartsNothing) {
    Level& level = HuntWithHelper();
    EnemyMonster& hunted = MonsterOf(level);
    EnemyMonster& helper = *level.CurrencyHelper->GetComponent<EnemyMonster>();
    // Only reachable by force: the zone waits for the helper.
    Kill(hunted);
    hunted.ToFinishDeath();
    ASSERT_EQ(World().GetCurrencyTaskData(), nullptr);
    Seconds(0.1f);
    // Drops what the hunted monster's finish has shown so far, so that the comparison below holds
    // only the way home.
    panels.clear();
    Kill(helper);
    // Long enough to catch a second run. The first shows its panels 2.5 and 4.5 s after the
    // finish; one started by the helper 0.1 s later would add its own at 2.6 and 4.6 s, both
    // inside the 5.1 s that have passed by the end.
    Seconds(5.0f);
    EXPECT_TRUE(helper.ExecutedHead());
    const std::vector<UIPanelType> once = {UIPanelType::LevelResult, UIPanelType::ChangeLocation};
    EXPECT_EQ(panels, once) << "the way home runs once, for the hunted monster";
}

}  // namespace
}  // namespace hunt
