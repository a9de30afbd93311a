// The hero's fight: who the detector tracks, whom he turns to and strikes, what a strike deals and
// when, what stops it, the marker under his target and what a hit feels like.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/events/GamePanelControllerEvents.h"
#include "game/events/ParticleControllerEvents.h"
#include "game/events/SoundManagerEvents.h"

#include "CombatFixture.h"

namespace hunt {
namespace {

// These tests put enemies at chosen spots around a hero wired by the shared fixture, step the
// scene by frames or seconds, and check what the detector tracks, how the hero turns and when
// damage lands. Distances carry most of the meaning, as tracking, turning and striking each have
// their own limit. StartPlaying matters for order: it starts the detector pass, which runs at
// once, so enemies usually get two frames to be detected before it. The class also listens to
// static actions for finger lifts, camera shakes, sounds, particles and the attack hint, and keeps
// what they raised in lists for the checks.
class CombatTest : public test::CombatFixture {
protected:
    // The base class sets up first, so whatever is raised while the hero is being built is not in
    // the records a test reads.
    void SetUp() override {
        CombatFixture::SetUp();
        Joystick::PointerUpAction.Subscribe(this, [this] { ++pointerUps; });
        CineCameraController::PlayShakeAction.Subscribe(
            this, [this](ShakeType type, float seconds) { shakes.emplace_back(type, seconds); });
        SoundManagerEvents::PlaySomeSoundOnce.Subscribe(this, [this](SoundType type) { sounds.push_back(type); });
        ParticleControllerEvents::PlayParticleAction.Subscribe(
            this, [this](Vector3, ParticleType type) { particles.push_back(type); });
        GamePanelControllerEvents::ShowAttackTutorialAction.Subscribe(this,
                                                                      [this](bool show) { hints.push_back(show); });
    }
    // The actions are static and outlive the test, while the handlers hold this object. Left
    // subscribed, they would write into a destroyed fixture when a later test raises the action.
    void TearDown() override {
        Joystick::PointerUpAction.UnsubscribeAll(this);
        CineCameraController::PlayShakeAction.UnsubscribeAll(this);
        SoundManagerEvents::PlaySomeSoundOnce.UnsubscribeAll(this);
        ParticleControllerEvents::PlayParticleAction.UnsubscribeAll(this);
        GamePanelControllerEvents::ShowAttackTutorialAction.UnsubscribeAll(this);
        CombatFixture::TearDown();
    }

    // Keeps the detector's own order and any repeats, so comparing with an expected list checks
    // order and duplicates as well as membership.
    std::vector<IEnemy*> Tracked() const {
        std::vector<IEnemy*> out;
        for (const TrackedEnemy& tracked : detector->detectedEnemies) out.push_back(tracked.get());
        return out;
    }
    // Compares only the horizontal part of the direction. A tolerance of 0.02 along an axis allows
    // an error of about one degree.
    static void ExpectFacing(const Transform& t, Vector3 direction) {
        EXPECT_NEAR(t.forward().x, direction.x, 0.02f);
        EXPECT_NEAR(t.forward().z, direction.z, 0.02f);
    }

    int pointerUps = 0;
    std::vector<std::pair<ShakeType, float>> shakes;
    std::vector<SoundType> sounds;
    std::vector<ParticleType> particles;
    std::vector<bool> hints;
};

TEST_F(CombatTest, DetectorTracksEachTaggedEnemyOnce) {
    test::TestEnemy& enemy = PlaceEnemy({3, 0, 0});
    PlaceEnemy({0, 0, 3}, 100, "Untagged");
    // Has the tag and a collider but no enemy component, so it tests the interface condition apart
    // from the tag condition checked by the enemy above.
    GameObject& bodyOnly = Make("Rock");
    bodyOnly.tag = Tags::Enemy();
    bodyOnly.transform().SetPosition({-3, 0, 0});
    bodyOnly.AddComponent<CapsuleCollider>();
    PlaceEnemy({12, 0, 0});
    Frames(2);
    EXPECT_EQ(Tracked(), std::vector<IEnemy*>{&enemy}) << "only a tagged body with the enemy interface, within reach";

    // Goes out and comes back without StartPlaying, so no pass prunes the list in between and the
    // second entry has to cope with whatever the first one left there.
    enemy.transform().SetPosition({6, 0, 0});
    Frames(2);
    enemy.transform().SetPosition({3, 0, 0});
    Frames(2);
    EXPECT_EQ(Tracked(), std::vector<IEnemy*>{&enemy}) << "entering again does not track it twice";
}

TEST_F(CombatTest, NearestIsTheCloserLiveEnemyAndTheFirstDetectedOnATie) {
    test::TestEnemy& first = PlaceEnemy({3, 0, 0});
    Frames(2);
    // Placed two frames after the first enemy, so the detection order is certain. Both stand
    // exactly 3 m away, which leaves that order as the only tie-breaker.
    test::TestEnemy& second = PlaceEnemy({0, 0, -3});
    Frames(2);
    EXPECT_EQ(detector->GetNearEnemy(), &first) << "equal distances: the one detected first";
    test::TestEnemy& closer = PlaceEnemy({0, 0, 2.5f});
    Frames(2);
    EXPECT_EQ(detector->GetNearEnemy(), &closer);

    // Takes the full default health of 100, so the enemy is dead but its object still exists. The
    // Destroy below covers the other way an entry can go stale.
    closer.Stats().Damage(100);
    EXPECT_EQ(detector->GetNearEnemy(), &first) << "a dead enemy is nobody's target";
    scene->Destroy(first.gameObject());
    Frames(1);
    EXPECT_EQ(detector->GetNearEnemy(), &second) << "a destroyed enemy reads as none";
    EXPECT_EQ(detector->detectedEnemies.size(), 3u) << "both stay listed until the detector pass";

    // The first pass runs inside this call, so the list can be checked without stepping a frame.
    StartPlaying();
    EXPECT_EQ(Tracked(), std::vector<IEnemy*>{&second}) << "the pass drops the dead and the destroyed";
    EXPECT_FALSE(animation->InProgressAttack()) << "3 m is beyond a strike";
}

TEST_F(CombatTest, ThePassDropsAnEnemyOnlyOneMetreBeyondTheDetectorRange) {
    StartPlaying();
    test::TestEnemy& enemy = PlaceEnemy({3.5f, 0, 0});
    Frames(2);
    ASSERT_EQ(Tracked(), std::vector<IEnemy*>{&enemy});
    // Two limits are at work: the trigger adds enemies at the detector range, and the pass removes
    // them one metre farther out. The gap keeps an enemy on the edge from being dropped and added
    // over and over.
    enemy.transform().SetPosition({detector->detectorRange + 0.9f, 0, 0});
    Frames(2);
    EXPECT_EQ(Tracked().size(), 1u) << "outside the trigger but within range + 1";
    enemy.transform().SetPosition({detector->detectorRange + 1.1f, 0, 0});
    Frames(1);
    EXPECT_TRUE(Tracked().empty());
}

// The pass measures from the enemy's edge (distance - 1), the strike from its centre.
TEST_F(CombatTest, AnEnemyTwoAndAHalfMetresAwayIsTurnedToButStruckOnlyOnceNearerThanTwo) {
    ASSERT_FLOAT_EQ(detector->AttackRange, 2.0f);
    StartPlaying();
    test::TestEnemy& enemy = PlaceEnemy({2.5f, 0, 0});
    // At 2.5 m the pass sees 2.5 - 1 = 1.5, which is under the range of 2, so the hero turns. The
    // strike compares the full 2.5 with 2 and does not start.
    Frames(2);
    ExpectFacing(*hero, {1, 0, 0});
    EXPECT_GT(pointerUps, 0) << "the pass lifts the finger for the player";
    EXPECT_FALSE(animation->InProgressAttack()) << "2.5 m is out of reach";

    // Now the centre itself is nearer than 2 m, so the next frame has to start a strike.
    enemy.transform().SetPosition({1.9f, 0, 0});
    Frames(1);
    EXPECT_TRUE(animation->InProgressAttack());
    EXPECT_FALSE(player->isMove);
    EXPECT_TRUE(mover->enabled()) << "the mover stays on during a strike";
    // Stops just past the damage moment, when one strike has landed and a second has not.
    Seconds(kDelayToDamage + 0.05f);
    EXPECT_EQ(HealthOf(enemy), 100 - kHit);
}

TEST_F(CombatTest, AnEnemyBehindIsTurnedToAndStruckInTheSamePass) {
    test::TestEnemy& enemy = PlaceEnemy({0, 0, -1.5f});
    Frames(2);
    // The hero starts out facing +z and the enemy is at -z. Lifting the finger does not turn him,
    // so this enemy is out of the strike's angle although 1.5 m is within reach.
    player->PointerUp();
    EXPECT_FALSE(animation->InProgressAttack()) << "lifting the finger alone does not strike behind";

    player->PrepareToLevel();  // starts the pass, which runs at once
    EXPECT_TRUE(animation->InProgressAttack());
    ExpectFacing(*hero, {0, 0, -1});
    EXPECT_EQ(player->currencyTarget.get(), &enemy);
}

TEST_F(CombatTest, AFallenHeroNeitherTurnsNorStrikes) {
    PlaceEnemy({0, 0, -1.5f});
    Frames(2);
    // He has to die before StartPlaying, because the pass it starts runs at once and would
    // otherwise turn him and strike.
    stats->Damage(stats->MaxHealth);
    StartPlaying();
    Frames(2);
    EXPECT_FALSE(animation->InProgressAttack());
    ExpectFacing(*hero, {0, 0, 1});
}

// The finger lifting alone, without the detector pass: the strikes follow one another by themselves.
TEST_F(CombatTest, StrikesDealForceTimesMultiplierAtTheDamageMomentAndRepeatWhileTheStickRests) {
    test::TestEnemy& enemy = PlaceEnemy({0, 0, 1.5f});
    Frames(2);
    StartPlaying();
    player->PointerUp();
    ASSERT_TRUE(animation->InProgressAttack());
    // The two waits bracket the damage moment, from 0.05 s before it to 0.05 s after it, so damage
    // that comes early or late fails the test.
    Seconds(kDelayToDamage - 0.05f);
    EXPECT_EQ(HealthOf(enemy), 100) << "not before the damage moment";
    Seconds(0.1f);
    EXPECT_EQ(HealthOf(enemy), 100 - kHit) << "17 x 1.5 = 25.5 deals 25";
    // One whole strike later the clock is again 0.05 s past a damage moment, this time the second
    // strike's. Two hits of 25 leave 50 of 100.
    Seconds(kAttackDuration);
    EXPECT_EQ(HealthOf(enemy), 100 - 2 * kHit) << "the next strike follows the end of the first";
    EXPECT_TRUE(animation->InProgressAttack());
}

TEST_F(CombatTest, AHeroTheGameIsMovingDoesNotStrikeAndArrivesWhereHeWasSent) {
    // The death panel's trip home starts beside the monster that won: a strike on the way would
    // stop the move and leave the hero in the location, counted as home.
    StartPlaying();
    const Vector3 home{0.0f, 0.0f, 3.0f};
    player->ChangePlayerPostion(home, 0.5f, WorldType::Hub);
    // Checked before the enemy exists, so a strike seen in the loop below can only have begun
    // during the move.
    ASSERT_FALSE(animation->InProgressAttack());
    test::TestEnemy& enemy = PlaceEnemy({0, 0, 1.5f});  // on the way, within reach
    // 28 frames at 60 fps are about 0.47 s, so every check falls inside the 0.5 s move. The 0.2 s
    // after the loop carries the clock past its end.
    for (int i = 0; i < 28; ++i) {
        Frames(1);
        EXPECT_FALSE(animation->InProgressAttack()) << "struck during the move, frame " << i;
    }
    Seconds(0.2f);
    EXPECT_NEAR(glm::distance(player->transform().position(), home), 0.0f, 1e-3f) << "the move was cut short";
    EXPECT_EQ(player->CurrencyWorld, WorldType::Hub);
    EXPECT_EQ(HealthOf(enemy), 100);
}

TEST_F(CombatTest, TheReachIsCheckedAgainAtTheDamageMomentButNotTheAngle) {
    test::TestEnemy& stays = PlaceEnemy({0, 0, 1.2f});
    test::TestEnemy& stepsBack = PlaceEnemy({0.6f, 0, 1.4f});
    // Both side enemies start about 1.52 m away and in front, so all three are valid targets when
    // the strike begins.
    test::TestEnemy& stepsAside = PlaceEnemy({-0.6f, 0, 1.4f});
    Frames(2);
    StartPlaying();
    ASSERT_TRUE(animation->InProgressAttack());
    Seconds(0.1f);
    // Moved after the strike began but before its damage. This one ends about 2.38 m away, beyond
    // the 2 m reach.
    stepsBack.transform().SetPosition({0.6f, 0, 2.3f});
    // About 1.82 m away, still within reach, but roughly 80 degrees off the hero's forward
    // direction.
    stepsAside.transform().SetPosition({-1.8f, 0, 0.3f});
    Seconds(kDelayToDamage);
    EXPECT_EQ(HealthOf(stays), 100 - kHit);
    EXPECT_EQ(HealthOf(stepsBack), 100) << "out of reach at the damage moment";
    EXPECT_EQ(HealthOf(stepsAside), 100 - kHit) << "still in reach, though no longer in front";
}

TEST_F(CombatTest, TouchingTheStickBeforeTheDamageMomentSparesTheEnemy) {
    test::TestEnemy& enemy = PlaceEnemy({0, 0, 1.5f});
    Frames(2);
    StartPlaying();
    // Long enough for the strike to be under way, yet still before its damage moment.
    Seconds(0.1f);
    PushStick({1, 0});
    EXPECT_FALSE(animation->InProgressAttack());
    EXPECT_TRUE(player->isMove);
    // Waits past the moment the damage would have landed, so full health shows that the strike was
    // cancelled and not merely delayed.
    Seconds(0.5f);
    EXPECT_EQ(HealthOf(enemy), 100);
    EXPECT_FALSE(animation->InProgressAttack()) << "no strike while the player steers";
    ReleaseStick();
}

TEST_F(CombatTest, AKilledEnemyIsNotStruckAgain) {
    // Its health equals one hit, so the first strike brings it to exactly 0.
    test::TestEnemy& enemy = PlaceEnemy({0, 0, 1.5f}, kHit);
    int deaths = 0;
    int damaged = 0;
    enemy.Stats().OnDeathAction.Subscribe(this, [&] { ++deaths; });
    enemy.Stats().OnDamagedAction.Subscribe(this, [&] { ++damaged; });
    Frames(2);
    StartPlaying();
    // Time enough for further strikes, which would show up as extra events. The killing hit itself
    // raises both death and damaged, so each count is 1.
    Seconds(3 * kAttackDuration);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damaged, 1);
    EXPECT_FALSE(animation->InProgressAttack()) << "a kneeling enemy is left alone";
    EXPECT_TRUE(Tracked().empty());
    EXPECT_TRUE(player->isMove);
}

TEST_F(CombatTest, TheMarkerFollowsTheNearestEnemyAndFadesWithoutOne) {
    StartPlaying();
    // About 3.54 m away: near enough to be tracked and marked, too far to be struck, so the marker
    // is tested without a fight.
    test::TestEnemy& enemy = PlaceEnemy({3.5f, 0, 0.5f});
    Seconds(0.5f);
    EXPECT_EQ(player->currencyTarget.get(), &enemy);
    EXPECT_EQ(marker->attackTargetTransform.get(), &enemy.transform());
    EXPECT_LT(Distance(marker->transform().position(), enemy.transform().position()), 0.05f);
    ASSERT_TRUE(marker->canvasGroup);
    EXPECT_GT(marker->canvasGroup->alpha, 0.9f);

    enemy.Stats().Damage(100);
    // The target is dropped as soon as the pass sees the death, but the marker fades over time, so
    // its alpha is checked after a wait.
    Seconds(0.5f);
    EXPECT_EQ(player->currencyTarget.get(), nullptr);
    EXPECT_EQ(marker->attackTargetTransform.get(), nullptr);
    EXPECT_LT(marker->canvasGroup->alpha, 0.1f);
}

TEST_F(CombatTest, TheAttackHintShowsWhileThePlayerSteersAmongEnemies) {
    StartPlaying();
    PushStick({0, 1});
    Frames(1);
    ASSERT_FALSE(hints.empty());
    EXPECT_FALSE(hints.back()) << "steering with nobody around";
    // Placed relative to the hero because he is already walking and no longer stands at the
    // origin.
    PlaceEnemy(hero->position() + Vector3(3, 0, 0));
    Frames(2);
    EXPECT_TRUE(hints.back());
    ReleaseStick();
    Frames(1);
    EXPECT_FALSE(hints.back()) << "the stick rests";
}

TEST_F(CombatTest, AStrikeDrawsTheSwordOfTheEnemysKindAndTakesTheSwordPoses) {
    GameObject& peopleSword = Make("PeopleSword", &tools->transform());
    GameObject& monsterSword = Make("MonsterSword", &tools->transform());
    // Both sets are swords whose tool needs only level 1, so the sword kind of the enemy alone
    // decides which one is drawn.
    tools->toolSets.push_back(
        {HeroToolType::Sword, HeroTools::SwordType::People, {{1, &peopleSword, nullptr, nullptr}}});
    tools->toolSets.push_back(
        {HeroToolType::Sword, HeroTools::SwordType::Monster, {{1, &monsterSword, nullptr, nullptr}}});
    test::TestEnemy& robber = PlaceEnemy({0, 0, 1.5f});
    robber.sword = HeroTools::SwordType::People;
    Frames(2);
    StartPlaying();
    EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::Sword);
    EXPECT_TRUE(peopleSword.activeSelf());
    EXPECT_FALSE(monsterSword.activeSelf());
    // The pose parameters blend towards their values, so they are read after a wait, unlike the
    // sword, which is in hand at once.
    Seconds(0.45f);
    EXPECT_NEAR(animator->GetFloat(AnimationController::kRunVariant), 1.0f, 1e-3f) << "Run_Sword";
    EXPECT_NEAR(animator->GetFloat(AnimationController::kIdleVariant), 3.0f, 1e-3f) << "Idle_Weapon";
}

TEST_F(CombatTest, HitsOnTheHeroShakeTheCameraAndLandedStrikesNudgeIt) {
    stats->Damage(10);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].first, ShakeType::Damaged);
    EXPECT_GT(shakes[0].second, 0.1f);
    EXPECT_LT(shakes[0].second, 1.0f) << "a few tenths of a second";
    EXPECT_EQ(sounds, std::vector<SoundType>{SoundType::HitToSpider});
    EXPECT_EQ(particles, std::vector<ParticleType>{ParticleType::WitchHit});
    stats->Damage(100);
    // This third hit finds the hero already dead. Only the two before it may shake the camera,
    // hence a count of 2.
    stats->Damage(10);
    EXPECT_EQ(shakes.size(), 2u) << "the dead hero feels nothing more";

    shakes.clear();
    sounds.clear();
    // Brings the hero back to life, since a dead hero would not strike in the second half.
    stats->SetHealth(stats->MaxHealth);
    PlaceEnemy({0, 0, 1.5f});
    Frames(2);
    StartPlaying();
    Seconds(kDelayToDamage + 0.05f);
    // One landed strike gives one shake, and of the InAim kind, not the one for being hurt.
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].first, ShakeType::InAim);
    EXPECT_EQ(sounds, std::vector<SoundType>{SoundType::HitToSpider});
}

}  // namespace
}  // namespace hunt
