// Each species' attack: when its telegraph shows and fills, where the hit lands, that it lands
// once, and how long the monster stands for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/signal/Subscriptions.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/DeerMonster.h"
#include "game/monsters/DemonMonster.h"
#include "game/monsters/MonsterCyclop.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/WolfMonster.h"
#include "game/world/Level.h"

#include "MonsterFixture.h"

namespace hunt {
namespace {

// Seconds from the start of an attack, as the species' authored values give them.
struct Timing {
    float showAt;        // the telegraph shows
    float fillSeconds;   // and fills over this
    float hitEnd;        // the hit lands by then
    float hideAt;        // the telegraph starts emptying
    float emptySeconds;  // and is empty after this (then it fades out)
    float length;        // AttackInProgress stays true this long
};

// The casts are tried in turn, and the last is a reference cast, so a monster of a fifth species
// throws std::bad_cast instead of getting another's numbers. The values are read when this is
// called. For the cyclops hitEnd depends on targetPositionThrow, so a caller that needs it must
// ask once the throw has its target; length does not depend on it.
Timing TimingOf(EnemyMonster& monster) {
    if (auto* wolf = dynamic_cast<WolfMonster*>(&monster)) {
        const float bite = wolf->delayToStart + wolf->delayToAttack;
        // The wolf's attackDuration is added to delayToStart, while for the other three
        // attackDuration alone is the whole length.
        return {0.0f, wolf->delayToStart,         bite,
                bite, WolfMonster::kEmptySeconds, wolf->delayToStart + wolf->attackDuration};
    }
    if (auto* deer = dynamic_cast<DeerMonster*>(&monster)) {
        const float strike = deer->delayToStart + deer->delayToAttack;
        return {0.0f, deer->delayToStart, strike, strike, DeerMonster::kEmptySeconds, deer->attackDuration};
    }
    if (auto* demon = dynamic_cast<DemonMonster*>(&monster)) {
        // The demon hits during a dash rather than at one moment, so hitEnd is the end of the
        // strafe. The strip starts emptying on its own clock, at delayToAttack after the wind-up.
        return {0.0f,
                demon->delayToStart,
                demon->delayToStart + demon->strafeDuration,
                demon->delayToStart + demon->delayToAttack,
                DemonMonster::kEmptySeconds,
                demon->attackDuration};
    }
    auto& cyclop = dynamic_cast<MonsterCyclop&>(monster);
    const float thrown = cyclop.delayToShowRock + cyclop.delayToThrowRock;
    // The flight grows with the distance to the spot. The 20 m throw tested at the end of the file
    // is expected to take one second, which makes about 0.1 s for a hero 2 m away.
    const float flight = glm::distance(cyclop.transform().position(), cyclop.targetPositionThrow) *
                         MonsterCyclop::kFlightSecondsPerMetre;
    // The circle is full when the rock leaves the hand and starts emptying then, so hideAt comes
    // before hitEnd by the length of the flight.
    return {cyclop.delayToShowRock,       cyclop.delayToThrowRock, thrown + flight, thrown,
            MonsterCyclop::kEmptySeconds, cyclop.attackDuration};
}

// A snapshot of one moment, so a check has to call TelegraphOf again to see a later state.
struct Telegraph {
    bool shown;
    float fill;
};

// At most one of the three pointer casts succeeds, and it supplies the circle. With no circle the
// monster has to be a demon, whose warning is a strip; the reference cast throws for anything
// else.
Telegraph TelegraphOf(EnemyMonster& monster) {
    AttackZoneCircle* circle = nullptr;
    if (auto* wolf = dynamic_cast<WolfMonster*>(&monster)) circle = wolf->zoneCircle.get();
    if (auto* deer = dynamic_cast<DeerMonster*>(&monster)) circle = deer->zoneCircle.get();
    if (auto* cyclop = dynamic_cast<MonsterCyclop*>(&monster)) circle = cyclop->zoneCircle.get();
    if (circle != nullptr) return {circle->IsShown(), circle->FillValue()};
    AttackZoneSlider& strip = *dynamic_cast<DemonMonster&>(monster).attackZone;
    return {strip.IsShown(), strip.FillValue()};
}

class SpeciesAttackTest : public test::MonsterFixture {
protected:
    using Action = std::pair<float, std::function<void()>>;

    /// Waits for the attack to start, then runs at least `seconds` of it, doing each action (in
    /// time order) when its time from the start has come.
    void RunAttack(EnemyMonster& monster, float seconds, std::vector<Action> actions) {
        // A failed ASSERT leaves only this function. The caller carries on with its own checks, so
        // one missing attack can show up as several failures.
        ASSERT_TRUE(RunUntil([&] { return monster.AttackInProgress; }, 1.0f)) << "the attack never started";
        // Callers may list actions out of order, as the telegraph checks below do when emptying
        // outlasts the attack. The stable sort keeps actions with equal times in the order they
        // were listed.
        std::stable_sort(actions.begin(), actions.end(),
                         [](const Action& a, const Action& b) { return a.first < b.first; });
        start = Time::time;
        std::size_t next = 0;
        // Runs until both the time is up and the last action is done. Due actions run before the
        // next frame, several in one frame if need be, so an action set for 0.5 s runs in the
        // first frame that reaches 0.5 s, never earlier.
        while (Since() < seconds || next < actions.size()) {
            while (next < actions.size() && Since() >= actions[next].first) actions[next++].second();
            Frames(1);
        }
    }
    float Since() const { return Time::time - start; }

    // Zero point for Since(). RunAttack sets it when it sees the attack running; a test that
    // starts the attack by hand has to set it itself.
    float start = 0.0f;
};

TEST_F(SpeciesAttackTest, TheHitLandsOnlyWhereTheTelegraphLies) {
    struct Move {
        float at;
        // A world position the hero is put on at once, without walking the way between.
        Vector3 to;
    };
    struct Case {
        const char* name;
        MonsterType type;
        // Has to be near enough to the monster at the origin for it to attack by itself within the
        // second RunAttack allows.
        Vector3 hero;
        std::vector<Move> moves;
        int hits;
    };
    // The deer rows show that its hit is measured from the circle and not from its body: at z =
    // -1.5 the hero is as close to the deer as at the start and is spared, while at z = 2.9 he is
    // hit. The last cyclops row leaves at 0.3 s and returns at 1.0 s, half a metre from the old
    // spot, so what counts is where he stands when the rock lands.
    const Case cases[] = {
        {"wolf, the hero stays", MonsterType::Wolf, {0, 0, 1.5f}, {}, 1},
        {"wolf, the hero steps out of reach during the wind-up",
         MonsterType::Wolf,
         {0, 0, 1.5f},
         {{0.5f, {0, 0, 2.5f}}},
         0},
        {"deer, the hero stays", MonsterType::Deer, {0, 0, 1.5f}, {}, 1},
        {"deer, behind the deer but away from the circle", MonsterType::Deer, {0, 0, 1.5f}, {{0.5f, {0, 0, -1.5f}}}, 0},
        {"deer, beyond the deer's reach but in the circle", MonsterType::Deer, {0, 0, 1.5f}, {{0.5f, {0, 0, 2.9f}}}, 1},
        {"demon, the hero stays in the dash", MonsterType::Demon, {0, 0, 1.2f}, {}, 1},
        {"demon, the hero waits further down the strip", MonsterType::Demon, {0, 0, 1.2f}, {{0.3f, {0, 0, 4.0f}}}, 1},
        {"demon, the hero steps off the strip", MonsterType::Demon, {0, 0, 1.2f}, {{0.3f, {3.5f, 0, 3.0f}}}, 0},
        {"demon, the dash is aimed at a hero beside it", MonsterType::Demon, {1.2f, 0, 0}, {{0.3f, {4.0f, 0, 0}}}, 1},
        {"cyclops, the hero stays on the spot", MonsterType::Cyclop, {0, 0, 2.0f}, {}, 1},
        {"cyclops, the hero leaves the spot", MonsterType::Cyclop, {0, 0, 2.0f}, {{0.5f, {5.0f, 0, 2.0f}}}, 0},
        {"cyclops, the hero leaves and walks back in before the rock lands",
         MonsterType::Cyclop,
         {0, 0, 2.0f},
         {{0.3f, {5.0f, 0, 2.0f}}, {1.0f, {0.5f, 0, 2.0f}}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController& hero = AddHero(c.hero);
        EnemyMonster& monster = AddMonster(c.type, Vector3(0.0f));
        int hits = 0;
        Subscriptions heard(this);
        // The target is copied into the action, while the hero is held by reference and has to
        // outlive the RunAttack call below.
        heard.Add(hero.HeroStats->OnDamagedAction, [&] { ++hits; });
        const int before = hero.HeroStats->GetHealth();
        std::vector<Action> actions;
        for (const Move& move : c.moves) {
            actions.emplace_back(move.at, [&hero, to = move.to] { hero.transform().SetPosition(to); });
        }
        // Over the whole attack; a next attack could not land before its own wind-up.
        RunAttack(monster, TimingOf(monster).length + 0.05f, std::move(actions));
        // Counts damage events rather than lost health, so an attack that lands twice fails even
        // where the hero is expected to be hit.
        EXPECT_EQ(hits, c.hits);
        if (c.hits == 1) {
            EXPECT_EQ(before - hero.HeroStats->GetHealth(), monster.damage) << "one hit, the balance's damage";
        }
        // The handler writes to this round's local counter, so it is unhooked while the hero it
        // listens to still exists.
        heard.Clear();
        scene->Destroy(hero.gameObject());
        scene->Destroy(monster.gameObject());
        Frames(1);
    }
}

TEST_F(SpeciesAttackTest, TheTelegraphFillsOverTheWindUpAndTheMonsterStandsForTheWholeAttack) {
    const std::pair<MonsterType, Vector3> cases[] = {{MonsterType::Wolf, {0, 0, 1.5f}},
                                                     {MonsterType::Deer, {0, 0, 1.5f}},
                                                     {MonsterType::Demon, {0, 0, 1.2f}},
                                                     {MonsterType::Cyclop, {0, 0, 2.0f}}};
    for (const auto& [type, at] : cases) {
        SCOPED_TRACE(ToString(type));
        PlayerController& hero = AddHero(at);
        EnemyMonster& monster = AddMonster(type, Vector3(0.0f));
        ASSERT_TRUE(RunUntil([&] { return monster.AttackInProgress; }, 1.0f));
        // Read only after the attack has started, because the cyclops' hitEnd is worked out from
        // the spot it throws at.
        const Timing t = TimingOf(monster);
        // In parts of a full bar: a check runs up to a frame after its time, so the fill may be
        // slightly past one half.
        const float tolerance = 0.05f;
        std::vector<Action> checks = {
            {t.showAt + 0.5f * t.fillSeconds,
             [&] {
                 const Telegraph look = TelegraphOf(monster);
                 EXPECT_TRUE(look.shown);
                 EXPECT_NEAR(look.fill, 0.5f, tolerance) << "half full halfway through the wind-up";
             }},
            {t.showAt + t.fillSeconds - 0.02f, [&] { EXPECT_GT(TelegraphOf(monster).fill, 0.9f); }},
            // Out of sight once the hit has landed, so no second attack follows.
            {t.hitEnd + 0.05f, [&] { hero.transform().SetPosition(Vector3(0.0f, 0.0f, 25.0f)); }},
            {t.hideAt + t.emptySeconds + 0.6f + 0.05f,
             [&] { EXPECT_FALSE(TelegraphOf(monster).shown) << "emptied and faded"; }},
            {t.length - 0.05f, [&] { EXPECT_TRUE(monster.AttackInProgress); }},
            {t.length + 0.05f, [&] { EXPECT_FALSE(monster.AttackInProgress) << "over after " << t.length << " s"; }},
        };
        // Only the cyclops has a wait before its telegraph, delayToShowRock. For the others showAt
        // is zero and there is no earlier moment to look at.
        if (t.showAt > 0.0f) {
            checks.insert(checks.begin(), {0.5f * t.showAt, [&] { EXPECT_FALSE(TelegraphOf(monster).shown); }});
        }
        // With zero seconds asked for, the latest check alone decides how long the attack is run.
        // The checks hold references to this round's locals, which is fine because they all run
        // inside this call.
        RunAttack(monster, 0.0f, std::move(checks));
        scene->Destroy(hero.gameObject());
        scene->Destroy(monster.gameObject());
        Frames(1);
    }
}

TEST_F(SpeciesAttackTest, AMonsterHiddenMidAttackLeavesNoWarningOnTheGroundAndAttacksAfreshWhenShown) {
    Level& location = MakeLocation();
    for (MonsterType type : {MonsterType::Demon, MonsterType::Cyclop}) {
        SCOPED_TRACE(ToString(type));
        PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 1.2f));
        EnemyMonster& monster = AddMonster(type, Vector3(0.0f), false, &location.transform());
        // Waits for the telegraph and not for AttackInProgress, since the cyclops is already
        // attacking for a while before its circle shows.
        ASSERT_TRUE(RunUntil([&] { return TelegraphOf(monster).shown; }, 2.0f));
        monster.gameObject().SetActive(false);
        // No frame runs between hiding the monster and these two checks, so the clean-up has to
        // happen within SetActive(false) itself, not in a later update.
        EXPECT_FALSE(TelegraphOf(monster).shown) << "the warning lies in the location, not under the monster";
        EXPECT_FALSE(monster.AttackInProgress);
        // Gives anything left over from the broken-off attack a second to play out before hits are
        // counted.
        Seconds(1.0f);
        // What the location does when the tracks show the monster again.
        monster.gameObject().SetActive(true);
        monster.PrepareToLevel();
        int hits = 0;
        Subscriptions heard(this);
        heard.Add(hero.HeroStats->OnDamagedAction, [&] { ++hits; });
        RunAttack(monster, TimingOf(monster).length, {});
        EXPECT_EQ(hits, 1);
        heard.Clear();
        scene->Destroy(hero.gameObject());
        scene->Destroy(monster.gameObject());
        Frames(1);
    }
}

TEST_F(SpeciesAttackTest, ADemonDashStopsWhereTheWalkableGroundEnds) {
    // The fixture's ground ends 30 m out; the demon stands 3 m from its edge, facing it.
    PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 28.2f));
    // The hero is 1.2 m ahead, the same spacing as in the other demon tests. A dash of more than 3
    // m would carry the demon past z = 30.
    DemonMonster& demon = AddMonster<DemonMonster>(MonsterType::Demon, Vector3(0.0f, 0.0f, 27.0f));
    // Sending the hero 27 m away early on keeps a second attack from starting before the position
    // is checked.
    RunAttack(demon, demon.attackDuration + 0.05f, {{0.1f, [&] { hero.transform().SetPosition({0, 0, 0}); }}});
    EXPECT_LT(demon.transform().position().z, 30.0f);
    EXPECT_TRUE(demon.meshAgent->IsOnNavMesh()) << "back on its feet on the mesh";
}

TEST_F(SpeciesAttackTest, ACyclopsTwentyMetresFromItsSpotThrowsARockThatFliesOneSecond) {
    PlayerController& hero = AddHero(Vector3(0.0f, 0.0f, 20.0f));
    MonsterCyclop& cyclop = AddMonster<MonsterCyclop>(MonsterType::Cyclop, Vector3(0.0f));
    // Senses wide enough to keep a hero that far in sight; the throw is asked for by hand.
    cyclop.MonsterDetector->rangeDetector = 25.0f;
    // Called after the range is changed, and followed by two frames, so that the hero at 20 m has
    // become the target before the throw is ordered.
    cyclop.PrepareToLevel();
    Frames(2);
    ASSERT_EQ(cyclop.Target(), &hero);
    cyclop.PlayAttack();
    GameObject& rock = cyclop.cyclopRock->gameObject();
    const float thrown = cyclop.delayToShowRock + cyclop.delayToThrowRock;
    int hits = 0;
    Subscriptions heard(this);
    heard.Add(hero.HeroStats->OnDamagedAction, [&] { ++hits; });
    // RunAttack is not used here, so the clock is set by hand, with no frame between PlayAttack
    // and this line.
    start = Time::time;
    ASSERT_TRUE(RunUntil([&] { return Since() > thrown; }, 3.0f));
    EXPECT_TRUE(rock.activeInHierarchy()) << "in flight";
    ASSERT_TRUE(RunUntil([&] { return !rock.activeInHierarchy(); }, 2.0f));
    // The throw and the landing are each noticed only at a frame, hence two frames of slack at
    // sixty a second.
    EXPECT_NEAR(Since() - thrown, 1.0f, 2.0f / 60.0f);
    EXPECT_EQ(hits, 1) << "he stood on the spot";
    EXPECT_FALSE(cyclop.AttackInProgress) << "a long flight lands after the attack is over";
}

}  // namespace
}  // namespace hunt
