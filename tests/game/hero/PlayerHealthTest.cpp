// The full heal after the last hit, the death sequence, and collecting pick-ups on contact.
#include <gtest/gtest.h>

#include "game/frame/Tags.h"
#include "game/resources/PickUpObject.h"

#include "HeroFixture.h"

namespace hunt {
namespace {

// Damages the hero through stats and steps simulated time with Seconds or Frames to see what
// follows at once and what only follows after a wait. The health results are read from stats, the
// animator and a recorded list of panels, where each entry pairs the panel type with the time it
// was shown. The contact tests use a second fixture class, which puts trigger spheres around the
// hero and reads a collection from the object going inactive.
class PlayerHealthTest : public test::HeroFixture {};

TEST_F(PlayerHealthTest, HealsFully2Point5SecondsAfterTheLastHit) {
    stats->Damage(10);
    Seconds(2.0f);
    stats->Damage(15);
    Seconds(2.4f);  // 4.4 s after the first hit, 2.4 s after the second
    // 100 - 10 - 15 = 75, so the heal due 2.5 s after the first hit has not run.
    EXPECT_EQ(stats->Health, 75) << "the second hit restarted the wait";
    // 2.4 + 0.15 = 2.55 s after the second hit, just past the 2.5 s wait.
    Seconds(0.15f);
    EXPECT_EQ(stats->Health, stats->MaxHealth);
}

TEST_F(PlayerHealthTest, AKillingHitStartsNoHeal) {
    stats->Damage(40);
    // The first hit leaves 60 health and a heal pending; this one takes exactly the rest, and the
    // 3 s below outlast that wait.
    stats->Damage(60);
    ASSERT_TRUE(stats->IsDead);
    Seconds(3.0f);
    EXPECT_EQ(stats->Health, 0);
    EXPECT_TRUE(stats->IsDead);
}

TEST_F(PlayerHealthTest, DeathHidesEveryPanelThenShowsTheDeathPanel) {
    Seconds(0.5f);
    const float diedAt = Time::time;
    stats->Damage(30);
    stats->Damage(100);
    EXPECT_TRUE(animator->GetBool(AnimationController::kDeath));
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].first, UIPanelType::None);
    Seconds(1.4f);
    EXPECT_EQ(panels.size(), 1u) << "the death panel waits 1.5 s";
    Seconds(0.2f);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1].first, UIPanelType::Death);
    EXPECT_NEAR(panels[1].second - diedAt, 1.5f, 0.02f);
    EXPECT_LT(stats->Health, stats->MaxHealth) << "the wound before the death does not heal";
}

TEST_F(PlayerHealthTest, ADeadHeroIgnoresTheStickRelease) {
    StartPlaying();
    stats->Damage(100);
    PushStick({0, 1});
    ReleaseStick();
    EXPECT_FALSE(animation->InProgressAttack());
    EXPECT_EQ(hero->position(), Vector3(0.0f));
}

class PickUpContactTest : public test::HeroFixture {
protected:
    PickUpObject& PlacePickUp(const std::string& tag, Vector3 at) {
        GameObject& object = Make("PickUp");
        object.tag = tag;
        object.transform().SetPosition(at);
        SphereCollider& trigger = object.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.5f;
        return object.AddComponent<PickUpObject>();
    }
};

TEST_F(PickUpContactTest, TouchingAPickUpCollectsIt) {
    // The hero stands at the origin, so the first three spheres (radius 0.5) all reach it from 0.3
    // away and differ only in tag and canPickUp.
    PickUpObject& coin = PlacePickUp(Tags::PickUp(), Vector3(0.3f, 0.5f, 0.0f));
    PickUpObject& locked = PlacePickUp(Tags::PickUp(), Vector3(-0.3f, 0.5f, 0.0f));
    locked.canPickUp = false;
    PickUpObject& untagged = PlacePickUp("Untagged", Vector3(0.0f, 0.5f, 0.3f));
    PickUpObject& far = PlacePickUp(Tags::PickUp(), Vector3(5.0f, 0.5f, 0.0f));
    Frames(3);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_TRUE(locked.gameObject().activeSelf()) << "not collectable right now";
    EXPECT_TRUE(untagged.gameObject().activeSelf()) << "only volumes tagged PickUp";
    EXPECT_TRUE(far.gameObject().activeSelf());
}

TEST_F(PickUpContactTest, WalkingIntoAPickUpCollectsIt) {
    StartPlaying();
    PickUpObject& coin = PlacePickUp(Tags::PickUp(), Vector3(0.0f, 0.5f, 2.0f));
    Frames(3);
    // Shows that the coin is out of reach from the start position, so its later collection is due
    // to the walk.
    ASSERT_TRUE(coin.gameObject().activeSelf());
    PushStick({0, 1});
    Seconds(0.5f);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    ReleaseStick();
}

}  // namespace
}  // namespace hunt
