// Steering, gravity and the conditions under which the hero may move.
#include <gtest/gtest.h>

#include "game/frame/GameManager.h"

#include "HeroFixture.h"

namespace hunt {
namespace {

// Pushes a simulated stick, steps frames and compares where the hero ends up with where it should
// be, along with its facing, fall speed and animator blends. Most tests call StartPlaying first,
// because steering and gravity both need a prepared hero, a running game, an enabled mover and
// some health left. Taking away one of these, or stunning the hero, then shows what still moves.
// The last test covers the way back from an attack, where touching the stick returns control.
constexpr float kRoot2 = 0.70710678f;

class PlayerMovementTest : public test::HeroFixture {};

TEST_F(PlayerMovementTest, RegistersItselfWhenCreated) {
    EXPECT_EQ(container.PlayerController.get(), player);
    EXPECT_FALSE(player->isMove) << "not steerable before the level is prepared";
}

TEST_F(PlayerMovementTest, PrepareToLevelHandsTheHeroToThePlayerAndTheGameCamera) {
    // Switched off first, so that finding it enabled below proves PrepareToLevel turned it on.
    mover->SetEnabled(false);
    player->PrepareToLevel();
    EXPECT_TRUE(player->isMove);
    EXPECT_TRUE(mover->enabled());
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].first, CameraType::GameCamera);
    EXPECT_FLOAT_EQ(zooms[0].second, storage.GameParameters().HubCameraZoom);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].type, CameraType::GameCamera);
    EXPECT_EQ(targets[0].target, hero);
    EXPECT_EQ(targets[0].follow, FollowType::All);
    EXPECT_TRUE(detector->IsWorking());
    EXPECT_FLOAT_EQ(detectorTrigger->radius, detector->detectorRange);
}

TEST_F(PlayerMovementTest, PrepareLevelActionReachesTheHero) {
    // Raises the static action instead of calling the hero, which proves that the hero is
    // subscribed to it.
    GameManager::PrepareLevelAction.Raise();
    EXPECT_TRUE(player->isMove);
}

// The stick is laid on the camera's ground axes: up is away from the camera, whatever its yaw and
// tilt, and the speed is baseSpeed times the stick's deflection, never more.
TEST_F(PlayerMovementTest, SteersRelativeToTheCameraAtTheStickSpeed) {
    struct Case {
        const char* what;
        float cameraYaw;
        Vector2 stick;
        Vector3 worldDirection;  // expected velocity / baseSpeed
    };
    // Worked for the diagonal: at yaw 45 the camera's right is (0.707, 0, -0.707) and its forward
    // is (0.707, 0, 0.707). Adding 0.707 of each gives (1, 0, 0), a direction of length 1, so the
    // speed is the same as for a straight push.
    const Case cases[] = {
        {"up, camera looking north", 0.0f, {0, 1}, {0, 0, 1}},
        {"up, camera looking east", 90.0f, {0, 1}, {1, 0, 0}},
        {"right, camera looking south", 180.0f, {1, 0}, {-1, 0, 0}},
        {"right, camera looking west", -90.0f, {1, 0}, {0, 0, 1}},
        {"full diagonal is not faster", 45.0f, {kRoot2, kRoot2}, {1, 0, 0}},
        {"half push, half speed", 0.0f, {-0.5f, 0}, {-0.5f, 0, 0}},
    };
    StartPlaying();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 50 degree tilt matters: only cos 50, about 0.64, of the camera's forward lies on the
        // ground, so the direction has to be flattened and brought back to full length or the hero
        // would run too slowly.
        camera->transform().SetRotation(Euler(50.0f, c.cameraYaw, 0.0f));
        hero->SetPosition(Vector3(0.0f));
        PushStick(c.stick);
        const Vector3 start = hero->position();
        Frames(30);
        // 30 frames are half a second, so dividing the distance by 0.5 gives metres per second.
        const Vector3 velocity = (hero->position() - start) / 0.5f;
        const Vector3 expected = c.worldDirection * kBaseSpeed;
        EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-3f);
        EXPECT_NEAR(velocity.z, expected.z, 1e-3f);
        EXPECT_NEAR(player->MoveSpeed(), Magnitude(expected), 1e-3f);
        // A dot product of 0.999 allows about 2.6 degrees, so the turn has to be finished within
        // the half second.
        EXPECT_GT(Dot(hero->forward(), Normalized(c.worldDirection)), 0.999f) << "faces the way it runs";
        // This holds for the half push too: the blend goes to full running whatever the
        // deflection.
        EXPECT_GT(animator->GetFloat(AnimationController::kMoveBlendVertical), 0.99f) << "running blend";
        // The hero and the stick are shared by all cases, so each one has to leave the stick at
        // rest for the next.
        ReleaseStick();
    }
}

TEST_F(PlayerMovementTest, StandsStillWithTheStickReleased) {
    StartPlaying();
    hero->SetPosition(Vector3(2, 0, 3));
    const Quaternion facing = hero->rotation();
    Frames(20);
    // Compared exactly, since a resting stick must not add even a small drift.
    EXPECT_EQ(hero->position(), Vector3(2, 0, 3));
    EXPECT_EQ(hero->rotation(), facing);
    EXPECT_LT(animator->GetFloat(AnimationController::kMoveBlendVertical), 1e-3f);
}

TEST_F(PlayerMovementTest, GravityPullsTheHeroDownToTheFloor) {
    StartPlaying();
    hero->SetPosition(Vector3(1, 3, 1));
    Frames(30);  // half a second of free fall: about 1.2 m
    const float y = hero->position().y;
    EXPECT_LT(y, 3.0f - 1.0f);
    EXPECT_GT(y, 3.0f - 1.5f);
    // A fall of 1.2 m in half a second means about 9.8 m/s², which gives a speed near -4.9 by now.
    EXPECT_LT(player->playerVelocity.y, -4.0f) << "the fall speeds up";
    // Falling 3 m takes about 0.8 s, so 90 frames, or 1.5 s in total, leave time to land and stand
    // for a while.
    Frames(60);
    EXPECT_FLOAT_EQ(hero->position().y, 0.0f);
    EXPECT_TRUE(player->groundedPlayer);
    EXPECT_LE(player->playerVelocity.y, 0.0f);
    EXPECT_GT(player->playerVelocity.y, -1.0f) << "standing on the ground does not build up a fall";
    EXPECT_FLOAT_EQ(hero->position().x, 1.0f);
    EXPECT_FLOAT_EQ(hero->position().z, 1.0f);
}

TEST_F(PlayerMovementTest, AHeroBelowTheFloorIsPutBackOnIt) {
    StartPlaying();
    hero->SetPosition(Vector3(4, -2, 5));
    // A single frame has to be enough: the hero is lifted straight to y = 0, not pushed up
    // gradually.
    Frames(1);
    EXPECT_EQ(hero->position(), Vector3(4, 0, 5));
}

TEST_F(PlayerMovementTest, DoesNotMoveUnlessSteerable) {
    struct Case {
        const char* what;
        void (*arrange)(PlayerController*, DependencyContainer&, HeroStats&, CharacterMover&);
    };
    // Each case starts from a steerable hero and takes one condition away.
    const Case cases[] = {
        {"not in game",
         [](PlayerController*, DependencyContainer& c, HeroStats&, CharacterMover&) { c.InGame = false; }},
        {"not prepared",
         [](PlayerController* p, DependencyContainer&, HeroStats&, CharacterMover&) { p->isMove = false; }},
        {"mover off",
         [](PlayerController*, DependencyContainer&, HeroStats&, CharacterMover& m) { m.SetEnabled(false); }},
        {"dead", [](PlayerController*, DependencyContainer&, HeroStats& s, CharacterMover&) { s.SetHealth(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartPlaying();
        stats->SetHealth(100);
        // Starting 2 m up in the air makes gravity visible as well, so one position check covers
        // both kinds of movement.
        hero->SetPosition(Vector3(0, 2, 0));
        c.arrange(player, container, *stats, *mover);
        PushStick({1, 0});
        Frames(10);
        EXPECT_EQ(hero->position(), Vector3(0, 2, 0)) << "neither steering nor gravity";
        ReleaseStick();
    }
}

TEST_F(PlayerMovementTest, ADizzyHeroIgnoresTheStickUntilTheStunEnds) {
    StartPlaying();
    player->PlayDizzy(1.0f);
    EXPECT_TRUE(animator->GetBool(AnimationController::kDizzy));
    PushStick({0, 1});
    Seconds(0.5f);
    // Called halfway through the first stun; if it counted, the hero would stay dizzy until 5.5 s.
    player->PlayDizzy(5.0f);  // ignored: does not extend the stun
    Frames(10);
    EXPECT_NEAR(hero->position().z, 0.0f, 1e-5f) << "input reads as zero while stunned";
    // 0.5 s, 10 frames (0.17 s) and 0.45 s add up to about 1.12 s, just past the 1 s stun.
    Seconds(0.45f);
    EXPECT_FALSE(player->isDizzed);
    EXPECT_FALSE(animator->GetBool(AnimationController::kDizzy));
    // The stick has been held all along and the hero may have moved since the stun ended, so the
    // distance is measured from here.
    const float z = hero->position().z;
    Frames(10);
    EXPECT_GT(hero->position().z, z + 0.5f) << "steers again";
    ReleaseStick();
}

TEST_F(PlayerMovementTest, TouchingTheStickCancelsAnAttackAndGivesControlBack) {
    StartPlaying();
    int ends = 0;
    int hits = 0;
    player->isMove = false;  // what starting an attack does
    animation->Attack([&](float) { ++hits; }, [&] { ++ends; }, HeroTools::SwordType::People);
    Frames(5);
    ASSERT_TRUE(animation->InProgressAttack()) << "the attack runs while the stick rests";
    PushStick({1, 0});
    EXPECT_FALSE(animation->InProgressAttack());
    EXPECT_TRUE(player->isMove);
    EXPECT_TRUE(mover->enabled());
    // Leaves time for a late callback, so the zero counts below mean that the cancel dropped both
    // of them.
    Seconds(1.5f);
    EXPECT_EQ(hits, 0) << "the damage moment never came";
    EXPECT_EQ(ends, 0) << "a cancel is not an end";
    ReleaseStick();
}

}  // namespace
}  // namespace hunt
