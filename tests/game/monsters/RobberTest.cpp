// Robbers of a campfire camp: still until their location has loaded, then chasing and swinging at
// the hero; one shared strength that grows with every robber killed; coins dropped where they fall.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/events/LocationControllerEvents.h"
#include "game/events/PickUpsPoolControllerEvents.h"
#include "game/monsters/CampfireRobbers.h"
#include "game/monsters/EnemyRobber.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/RobberAttacker.h"
#include "game/monsters/RobberBuilder.h"

#include "MonsterFixture.h"

namespace hunt {
namespace {

// Builds whole camps and steers them with two signals: the level-loaded event that wakes the
// robbers, and damage that kills them. Most tests wake a camp and watch states, movement, the
// shared robbers level or the coin drops; the swing test leaves it asleep so that nothing but its
// own swing can hurt the hero. Drops are caught by a subscriber that keeps type, count and world.
// The last test needs no scene and checks the coin arithmetic alone.
class RobberTest : public test::MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        PickUpsPoolControllerEvents::CreatePickUpAction.Subscribe(
            this, [this](Vector3, Vector3, ResourceType type, int count, WorldType world) {
                drops.push_back({type, count, world});
            });
    }
    void TearDown() override {
        // The subscriber captures this fixture, so it is removed before the base tears down the
        // scene and checks for leftovers.
        PickUpsPoolControllerEvents::CreatePickUpAction.UnsubscribeAll(this);
        MonsterFixture::TearDown();
    }
    CampfireRobbers& AddCamp(const Vector3& at) {
        CampfireRobbers* camp = nullptr;
        {
            // The inner block closes the build scope before the frame below runs, so the camp is
            // placed at its spot before anything in it updates.
            Scene::BuildScope scope(*scene);
            camp = &RobberBuilder::Build(*scene, nullptr, Assets());
            camp->transform().SetPosition(at);
        }
        Frames(1);  // the navigation surface is there for the agents
        return *camp;
    }
    EnemyRobber& RobberOf(CampfireRobbers& camp, std::size_t i) {
        // The list is filled by the robbers registering themselves; at() throws on an index beyond
        // it instead of reading past the end.
        return *ComponentCast<EnemyRobber>(camp.enemies.at(i).object.get());
    }
    void LevelLoaded() { LocationControllerEvents::OnLevelLoadedAction.Raise(); }
    // Hides the fixture's Kill for EnemyMonster: inside this suite the name takes robbers only.
    static void Kill(EnemyRobber& robber) { robber.Stats().Damage(robber.Stats().GetHealth()); }

    struct Drop {
        ResourceType type;
        int count;
        WorldType world;
    };
    std::vector<Drop> drops;
};

TEST_F(RobberTest, ACampsRobbersRegisterThemselvesAndWaitForTheLocationToLoad) {
    PlayerController& hero = AddHero({0.0f, 0.0f, 0.0f});
    CampfireRobbers& camp = AddCamp({3.0f, 0.0f, 0.0f});
    ASSERT_EQ(camp.enemies.size(), static_cast<std::size_t>(RobberBuilder::kRobbersPerCamp));
    EnemyRobber& robber = RobberOf(camp, 0);
    const Vector3 start = robber.transform().position();
    // Two seconds with a hero three metres from the camp: ample time for a robber who was awake to
    // move or swing.
    Seconds(2.0f);
    EXPECT_EQ(robber.StateMachine.CurrentState, nullptr) << "no behaviour while the location builds";
    EXPECT_FALSE(robber.meshAgent->enabled());
    EXPECT_LT(glm::distance(robber.transform().position(), start), 1e-3f);
    EXPECT_EQ(hero.HeroStats->Health, hero.HeroStats->MaxHealth) << "nobody swings before the location is up";

    LevelLoaded();
    EXPECT_TRUE(robber.meshAgent->enabled());
    EXPECT_EQ(robber.Stats().Health, gameStorage.GameParameters().Balance.EnemiesBalance.GetCurrencyEnemyHealth());
    EXPECT_EQ(robber.Stats().MaxHealth, robber.Stats().Health) << "a readied robber is whole, his bar full";
    EXPECT_TRUE(RunUntil([&] { return hero.HeroStats->Health < hero.HeroStats->MaxHealth; }, 5.0f))
        << "a hero beside the camp is attacked once it has loaded";
}

TEST_F(RobberTest, ARobberChasesAHeroInSightAndStandsWhenHeIsGone) {
    PlayerController& hero = AddHero({0.0f, 0.0f, -1.0f});
    CampfireRobbers& camp = AddCamp({0.0f, 0.0f, 3.0f});
    LevelLoaded();
    EnemyRobber& robber = RobberOf(camp, 0);
    EXPECT_TRUE(RunUntil([&] { return robber.StateMachine.CurrentState == robber.RobberAttackState.get(); }, 1.0f));
    EXPECT_TRUE(RunUntil(
        [&] { return glm::distance(robber.transform().position(), hero.transform().position()) < 2.3f; }, 4.0f))
        << "runs up to swinging reach";

    // About 35 m from the origin, so the final check for more than 20 m between the two fails if
    // the robber keeps following.
    hero.transform().SetPosition({25.0f, 0.0f, 25.0f});  // far beyond twice his senses
    EXPECT_TRUE(RunUntil([&] { return robber.StateMachine.CurrentState == robber.RobberBaseState.get(); }, 1.0f));
    // He runs out the step he was on, then stands there, not following the hero.
    Seconds(2.0f);
    const Vector3 stood = robber.transform().position();
    Seconds(1.0f);
    EXPECT_LT(glm::distance(robber.transform().position(), stood), 0.05f) << "a robber who lost the hero stands";
    EXPECT_GT(glm::distance(stood, hero.transform().position()), 20.0f);
}

TEST_F(RobberTest, ASwingLandsAfterItsDelayWhereverTheHeroWentAndEvenFromADeadRobber) {
    struct Case {
        const char* name;
        bool stepAway;
        bool killRobber;
    };
    for (const Case& c : {Case{"stands", false, false}, Case{"steps away", true, false},
                          Case{"robber killed mid-swing", false, true}}) {
        SCOPED_TRACE(c.name);
        PlayerController& hero = AddHero({0.0f, 0.0f, 0.0f});
        CampfireRobbers& camp = AddCamp({0.0f, 0.0f, 2.0f});
        EnemyRobber& robber = RobberOf(camp, 0);
        // The camp is never woken here, so the robber has no behaviour of his own. The hero is put
        // on his list by hand to give the swing its target.
        robber.MonsterDetector->heroes.push_back(&hero);  // he has seen the hero
        RobberAttacker& swing = *robber.RobberAttacker;
        swing.SetDamage(7);
        // Damage is pinned to 7, so the hit can be told exactly from the health read here.
        const int before = hero.HeroStats->Health;
        swing.Attack();
        EXPECT_TRUE(swing.InAttackProgress);
        if (c.stepAway) hero.transform().SetPosition({4.0f, 0.0f, 0.0f});
        if (c.killRobber) Kill(robber);
        // Brackets the hit: 0.05 s before the delay is up nothing may have happened, and 0.1 s
        // later, 0.05 s past it, the full damage must be there. The target is fixed when the swing
        // starts, so neither moving away nor the robber's death cancels it.
        Seconds(swing.delayToAttack - 0.05f);
        EXPECT_EQ(hero.HeroStats->Health, before) << "not before the swing's moment";
        Seconds(0.1f);
        EXPECT_EQ(hero.HeroStats->Health, before - 7);
        Seconds(swing.attackDuration);
        EXPECT_FALSE(swing.InAttackProgress);
        scene->Destroy(hero.gameObject());
        scene->Destroy(camp.gameObject());
        Frames(1);
    }
}

TEST_F(RobberTest, EveryRobberKilledMakesTheUnhurtOnesStrongerAndLeavesTheHurtOnesAsTheyWere) {
    AddHero({-20.0f, 0.0f, -20.0f});
    CampfireRobbers& camp = AddCamp({0.0f, 0.0f, 0.0f});
    // A second camp shows that the strength is shared by all camps and not kept by each one.
    CampfireRobbers& other = AddCamp({10.0f, 0.0f, 10.0f});
    LevelLoaded();
    EnemyRobber& victim = RobberOf(camp, 0);
    EnemyRobber& hurt = RobberOf(camp, 1);
    EnemyRobber& unhurt = RobberOf(other, 0);
    const EnemiesBalance& balance = gameStorage.GameParameters().Balance.EnemiesBalance;
    // Copied before the kill, because the same call returns a higher value once the robbers level
    // has risen.
    const int healthAt0 = balance.GetCurrencyEnemyHealth();
    // One point is enough to count as hurt, and it is what keeps this robber out of the
    // strengthening.
    hurt.Stats().Damage(1);
    const int levelBefore = World().RobbersLevel;

    Kill(victim);
    EXPECT_EQ(World().RobbersLevel, levelBefore + 1);
    const int healthAt1 = balance.GetCurrencyEnemyHealth();
    ASSERT_GT(healthAt1, healthAt0) << "the shipped curve grows with the robbers level";
    EXPECT_EQ(unhurt.Stats().MaxHealth, healthAt1);
    EXPECT_EQ(unhurt.Stats().Health, healthAt1);
    EXPECT_EQ(unhurt.RobberAttacker->damage, balance.GetCurrencyEnemyDamage());
    // Both of his numbers stay at the old level: health at the old maximum less one, and the
    // maximum itself. Raising only the maximum would make his bar drop without a blow.
    EXPECT_EQ(hurt.Stats().Health, healthAt0 - 1) << "a hurt robber keeps what he had";
    EXPECT_EQ(hurt.Stats().MaxHealth, healthAt0);

    // Death is reported again by hand; the level must be raised once per robber and not once per
    // report.
    victim.Stats().OnDeathAction.Raise();  // a late second report
    EXPECT_EQ(World().RobbersLevel, levelBefore + 1) << "one robber, one level";
}

TEST_F(RobberTest, ADeadRobberLiesStillAndDropsFiveCoinPickUpsInTheCurrentWorld) {
    AddHero({-20.0f, 0.0f, -20.0f});
    CampfireRobbers& camp = AddCamp({0.0f, 0.0f, 0.0f});
    LevelLoaded();
    EnemyRobber& robber = RobberOf(camp, 0);
    Kill(robber);
    EXPECT_EQ(robber.StateMachine.CurrentState, robber.RobberDeathState.get());
    EXPECT_FALSE(robber.meshAgent->enabled());
    EXPECT_FALSE(robber.enemyCapsuleCollider->enabled()) << "the hero walks through the body";
    ASSERT_EQ(drops.size(), static_cast<std::size_t>(EnemyRobber::kCoinCount)) << "no pool: the coins land at once";
    for (const Drop& d : drops) {
        EXPECT_EQ(d.type, ResourceType::Coin);
        // Whole-number division applied twice: 50 / 5 is 10, and 10 / 5 is 2 for each pick-up.
        EXPECT_EQ(d.count, 2) << "(50 / 5) / 5";
        EXPECT_EQ(d.world, WorldType::Hub) << "no location loaded in this fixture";
    }
}

TEST(RobberRewardTest, EachPickUpCarriesAFifthOfAFifthOfTheReward) {
    struct Case {
        int reward;
        int perPickUp;
    };
    // A bare robber on the stack is enough, since the sum depends only on rewardCoins.
    EnemyRobber robber;
    // Both divisions round down. 24 gives 4 and then 0, so a small reward can leave pick-ups worth
    // nothing, while 75 gives 15 and then 3.
    for (const Case& c : {Case{50, 2}, Case{24, 0}, Case{75, 3}, Case{0, 0}}) {
        robber.rewardCoins = c.reward;
        EXPECT_EQ(robber.CoinsPerPickUp(), c.perPickUp) << c.reward;
    }
}

}  // namespace
}  // namespace hunt
