// Changes of state in the middle of play that the world has not seen before: an object with many
// components overlapping a trigger for the first time, its callbacks making another collider
// leave while it is being told, a character walking into more solids than it ever had near, and
// colliders leaving while they overlap something (an arrow stuck and switched off, a monster put
// away). Once the colliders are in the world (and it has seen a few leave), none of it allocates.
// The counting allocator replaces the global operator new of this test program, so every
// allocation shows.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

/// Counts what it hears; optionally switches another object off on the first enter or exit it
/// hears, so a leave (and its exits) happens inside another pair's reports.
class Tally : public Component {
public:
    int enters = 0;
    int exits = 0;
    GameObject* switchOffOnEnter = nullptr;
    GameObject* switchOffOnExit = nullptr;
    void OnTriggerEnter(Collider& /*other*/) override {
        ++enters;
        if (switchOffOnEnter != nullptr && switchOffOnEnter->activeSelf()) switchOffOnEnter->SetActive(false);
    }
    void OnTriggerExit(Collider& /*other*/) override {
        ++exits;
        if (switchOffOnExit != nullptr && switchOffOnExit->activeSelf()) switchOffOnExit->SetActive(false);
    }
};

class PhysicsWorldAllocTest : public test::SceneFixture {
protected:
    GameObject& MakeSphere(const char* name, Vector3 at, float radius, bool trigger) {
        GameObject& go = Make(name);
        go.transform().SetPosition(at);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return go;
    }
};

TEST_F(PhysicsWorldAllocTest, AFirstOverlapOfABusyObjectTellsItWithoutAllocating) {
    GameObject& zone = MakeSphere("zone", {0, 0, 0}, 3.0f, true);
    GameObject& snare = MakeSphere("snare", {4, 0, 0}, 1.0f, true);
    // A monster with many parts, each listening; it stands in the snare, outside the zone.
    GameObject& monster = MakeSphere("monster", {5, 0, 0}, 0.5f, false);
    constexpr int kParts = 12;
    Tally* parts[kParts] = {};
    for (Tally*& part : parts) part = &monster.AddComponent<Tally>();
    // A pebble that goes in and out of both triggers, and the monster shifting in the snare, warm
    // up the step's own lists.
    GameObject& pebble = MakeSphere("pebble", {3, 0, 0}, 0.2f, true);
    pebble.AddComponent<Tally>();
    for (int i = 0; i < 3; ++i) {
        monster.transform().localPosition.x += 0.01f;
        Frames(2);
        pebble.SetActive(false);
        Frames(2);
        pebble.SetActive(true);
    }
    pebble.SetActive(false);
    Frames(2);
    ASSERT_EQ(parts[5]->enters, 1) << "the monster started out in the snare";
    ASSERT_EQ(parts[5]->exits, 0);
    // Entering the zone, the first part springs the snare: its exit reaches every part while the
    // parts are still being told of the zone.
    parts[0]->switchOffOnEnter = &snare;

    bench::AllocationCounter::Begin();
    monster.transform().localPosition.x = 3.0f;  // into the zone, still in the snare
    Frames(2);
    const std::size_t count = bench::AllocationCounter::Pause();

    for (const Tally* part : parts) {
        EXPECT_EQ(part->enters, 2) << "the snare, then the zone";
        EXPECT_EQ(part->exits, 1) << "the snare went off while the zone was being told";
    }
    EXPECT_FALSE(snare.activeSelf());
    EXPECT_TRUE(zone.activeSelf());
    EXPECT_EQ(count, 0u) << "telling the monster allocated";
}

TEST_F(PhysicsWorldAllocTest, WalkingIntoAThicketAllocatesNothing) {
    // A thicket of 60 trunks to the east of an open field.
    for (int i = 0; i < 60; ++i) {
        GameObject& go = Make("trunk");
        go.transform().SetPosition(
            {20.0f + static_cast<float>(i % 6) * 1.6f, 0.0f, static_cast<float>(i / 6) * 1.6f - 8.0f});
        auto& trunk = go.AddComponent<BoxCollider>();
        trunk.size = {0.4f, 3.0f, 0.4f};
        trunk.SetStatic(true);
    }
    GameObject& heroObject = Make("hero");
    heroObject.transform().SetPosition({0.0f, 0.0f, 0.8f});  // along a lane between two rows
    auto& hero = heroObject.AddComponent<CharacterMover>();
    // Warm up in the open, where nothing is near.
    for (int i = 0; i < 20; ++i) {
        hero.Move({0.1f, 0.0f, 0.0f});
        Frames(1);
    }

    bench::AllocationCounter::Begin();
    for (int i = 0; i < 40; ++i) {
        hero.Move({0.6f, 0.0f, 0.0f});
        Frames(1);
    }
    const std::size_t count = bench::AllocationCounter::Pause();

    EXPECT_GT(heroObject.transform().position().x, 26.0f) << "the hero should have walked through the thicket";
    EXPECT_EQ(count, 0u) << "gathering the solids near the hero allocated";
}

class ColliderLeaveAllocTest : public PhysicsWorldAllocTest {};

TEST_F(ColliderLeaveAllocTest, LeavingWhileOverlappingAllocatesNothingOnceWarm) {
    GameObject& zone = MakeSphere("zone", {0, 0, 0}, 3.0f, true);
    GameObject& arrow = MakeSphere("arrow", {0.5f, 0, 0}, 0.2f, true);
    GameObject& monster = MakeSphere("monster", {-0.5f, 0, 0}, 0.5f, false);
    // The zone hearing the arrow leave switches the monster off: a leave inside a leave's reports.
    auto& zoneExits = zone.AddComponent<Tally>();
    zoneExits.switchOffOnExit = &monster;
    // Scenery around, so the world's lists are not trivially small.
    for (int i = 0; i < 20; ++i) MakeSphere("rock", {static_cast<float>(i) * 2.0f - 20.0f, 0, 5}, 0.5f, false);

    auto cycle = [&] {
        arrow.SetActive(true);
        monster.SetActive(true);
        Frames(3);
        arrow.SetActive(false);  // ends arrow-zone, whose exit ends monster-zone
        Frames(2);
    };
    for (int i = 0; i < 3; ++i) cycle();
    const int exitsBefore = zoneExits.exits;

    bench::AllocationCounter::Begin();
    for (int i = 0; i < 10; ++i) cycle();
    const std::size_t count = bench::AllocationCounter::Pause();

    EXPECT_EQ(zoneExits.exits - exitsBefore, 20) << "each cycle ends both overlaps with the zone";
    EXPECT_EQ(count, 0u) << "leaving the world allocated";
}

}  // namespace
}  // namespace hunt
