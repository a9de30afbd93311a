// What a monster does about the heroes around it: whom it notices and keeps, whom it goes for,
// and that it stands while it strikes.
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/WolfMonster.h"

#include "MonsterFixture.h"

namespace hunt {
namespace {

// Puts heroes and monsters at chosen distances and checks how noticing, targeting, chasing and
// striking depend on them. Tests of the whole monster let frames run and watch its attack flag,
// state and agent destination. Tests of the senses switch the agent off, so that distances stay as
// set, and question the detector directly. Positions are changed by hand, and where noticing or
// losing a hero is at stake, frames must run before the detector is asked.
class MonsterBehaviourTest : public test::MonsterFixture {
protected:
    // Height is dropped so that ground offsets do not count: (3, 5, 4) is 5 from the origin here.
    static float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }
};

TEST_F(MonsterBehaviourTest, EverySpeciesReadiedIsWholeWithItsBarFull) {
    for (MonsterType type : AllMonsterTypes) {
        for (bool helper : {false, true}) {
            // The monsters pile up on one spot, which is harmless because no frame runs; health is
            // read straight after PrepareToLevel.
            EnemyMonster& monster = AddMonster(type, Vector3(0.0f), helper);
            EXPECT_EQ(monster.Stats().Health,
                      gameStorage.GameParameters().Balance.EnemiesBalance.GetCurrencyMonsterHealth(HeadOf(type)))
                << ToString(type);
            EXPECT_EQ(monster.Stats().MaxHealth, monster.Stats().Health)
                << ToString(type) << ": a fresh monster must not read as wounded";
        }
    }
}

TEST_F(MonsterBehaviourTest, StandsWhileItsAttackRunsAndChasesAgainTheFrameItEnds) {
    PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 1.5f));
    WolfMonster& wolf = AddMonster<WolfMonster>(MonsterType::Wolf, Vector3(0.0f));
    ASSERT_TRUE(RunUntil([&] { return wolf.AttackInProgress; }, 1.0f)) << "a hero within reach is attacked";
    // He steps back, still in sight: the wolf finishes its attack where it stands.
    hero.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    const Vector3 stand = wolf.transform().position();
    // The time limit ends the loop if the attack never does, and the ASSERT after it then reports
    // the failure instead of the test hanging.
    while (wolf.AttackInProgress && Time::time < 5.0f) {
        Frames(1);
        EXPECT_LT(Flat(wolf.transform().position(), stand), 0.05f) << "moved during its attack at " << Time::time;
        // Asked again after the frame: in the frame that ends the attack the destination is
        // already the hero, so the standing check holds only while the attack still runs.
        if (wolf.AttackInProgress) {
            EXPECT_LT(Flat(wolf.meshAgent->destination(), stand), 0.3f);
        }
    }
    ASSERT_FALSE(wolf.AttackInProgress);
    EXPECT_LT(Flat(wolf.meshAgent->destination(), hero.transform().position()), 0.3f)
        << "the frame the attack ends it runs for the hero again";
    Seconds(0.5f);
    EXPECT_GT(Flat(wolf.transform().position(), stand), 0.3f);
}

TEST_F(MonsterBehaviourTest, WithNoLiveHeroInSightItStandsAndNeverAttacks) {
    struct Case {
        const char* name;
        Vector3 hero;
        bool heroDead;
    };
    // The dead hero stands at 1.5 m, the distance at which a live one is attacked in the test
    // above, so only his death can explain the peace.
    const Case cases[] = {{"nobody in sight", Vector3(0.0f, 0.0f, 20.0f), false},
                          {"a dead hero within reach", Vector3(0.0f, 0.0f, 1.5f), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController& hero = AddHero(c.hero);
        // Done before the wolf is added, so it never sees him alive.
        if (c.heroDead) hero.HeroStats->Damage(hero.HeroStats->GetHealth());
        WolfMonster& wolf = AddMonster<WolfMonster>(MonsterType::Wolf, Vector3(0.0f));
        const Vector3 stand = wolf.transform().position();
        Seconds(2.0f);
        EXPECT_FALSE(wolf.AttackInProgress);
        EXPECT_EQ(wolf.stateMachine.CurrentState, &wolf.MonsterBaseState);
        EXPECT_LT(Flat(wolf.transform().position(), stand), 0.05f);
        // Both go before the next case, otherwise the first case's hero and wolf would still be in
        // the scene for the second.
        scene->Destroy(hero.gameObject());
        scene->Destroy(wolf.gameObject());
        Frames(1);
    }
}

TEST_F(MonsterBehaviourTest, TheTargetIsTheNearerHeroAndTheFirstNoticedOfTwoEquallyNear) {
    PlayerController& first = AddHero(Vector3(-4.0f, 0.0f, 0.0f));
    MonsterDetector& detector = *AddMonster(MonsterType::Wolf, Vector3(0.0f)).MonsterDetector;
    // The wolf would walk: only its senses are looked at here.
    detector.transform().parent()->GetComponent<NavAgent>()->SetEnabled(false);
    // These frames let the first hero be noticed before the second exists, which fixes the order
    // that decides the tie.
    Frames(2);
    PlayerController& second = AddHero(Vector3(0.0f, 0.0f, 3.0f));
    Frames(2);
    ASSERT_EQ(detector.heroes.size(), 2u);
    EXPECT_EQ(detector.Target(), &second);
    // No frame runs after the move, so Target must measure distances when asked. At 3 m against 4
    // the second wins, at 4 against 4 the first noticed does, at 4.5 the first is simply nearer.
    second.transform().SetPosition(Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(detector.Target(), &first) << "equally near: the one noticed first";
    second.transform().SetPosition(Vector3(0.0f, 0.0f, 4.5f));
    EXPECT_EQ(detector.Target(), &first);
}

TEST_F(MonsterBehaviourTest, AHeroLeavesTheSensesOnlyBeyondTwiceTheirRange) {
    PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 3.0f));
    MonsterDetector& detector = *AddMonster(MonsterType::Wolf, Vector3(0.0f)).MonsterDetector;
    detector.transform().parent()->GetComponent<NavAgent>()->SetEnabled(false);
    Frames(2);
    ASSERT_EQ(detector.Target(), &hero);
    const float range = detector.rangeDetector;
    struct Step {
        float distance;
        bool kept;
    };
    // The steps build on each other. A noticed hero is kept up to and including twice the range
    // and lost just past it; coming back to a metre inside that limit does not regain him, because
    // noticing anew needs the smaller sphere. With a range of 6 the distances would be 6.5, 12,
    // 12.1 and 11.
    for (const Step step : {Step{range + 0.5f, true}, Step{2.0f * range, true}, Step{2.0f * range + 0.1f, false},
                            Step{2.0f * range - 1.0f, false}}) {
        hero.transform().SetPosition(Vector3(0.0f, 0.0f, step.distance));
        Frames(2);
        EXPECT_EQ(detector.Target() == &hero, step.kept) << "at " << step.distance << " m";
    }
    hero.transform().SetPosition(Vector3(0.0f, 0.0f, range - 1.0f));
    Frames(2);
    EXPECT_EQ(detector.Target(), &hero) << "walking into the sphere again notices him again";
}

TEST_F(MonsterBehaviourTest, OnlyATaggedHeroWithAControllerIsNoticed) {
    MonsterDetector& detector = *AddMonster(MonsterType::Wolf, Vector3(0.0f)).MonsterDetector;
    // Thirty metres away, so the detector does not find him by itself and the list holds only what
    // the direct OnTriggerEnter calls put there.
    PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 30.0f));
    struct Case {
        const char* name;
        const char* tag;
        bool controller;
        bool noticed;
    };
    const Case cases[] = {{"untagged hero", "Untagged", true, false},
                          {"a player-tagged object without a controller", "Player", false, false},
                          {"the hero", "Player", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case empty, so the size afterwards speaks for that one touch.
        detector.heroes.clear();
        GameObject& other = c.controller ? hero.gameObject() : Make("Stranger");
        other.tag = c.tag;
        auto& touch = other.AddComponent<SphereCollider>();
        detector.OnTriggerEnter(touch);
        EXPECT_EQ(detector.heroes.size(), c.noticed ? 1u : 0u);
    }
}

}  // namespace
}  // namespace hunt
