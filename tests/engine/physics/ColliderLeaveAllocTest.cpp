// Colliders leaving the world in the middle of play (an arrow stuck and switched off, a monster
// put away) while they overlap something: once the world has seen a few leave, a leave and its
// exits allocate nothing. The counting allocator replaces the global operator new of this test
// program, so every allocation shows.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

/// Counts exits; optionally switches another object off on the first exit it hears, so a leave
/// happens inside another leave's reports.
class ExitCounter : public Component {
public:
    int exits = 0;
    GameObject* switchOffOnExit = nullptr;
    void OnTriggerExit(Collider& /*other*/) override {
        ++exits;
        if (switchOffOnExit != nullptr && switchOffOnExit->activeSelf()) switchOffOnExit->SetActive(false);
    }
};

class ColliderLeaveAllocTest : public test::SceneFixture {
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

TEST_F(ColliderLeaveAllocTest, LeavingWhileOverlappingAllocatesNothingOnceWarm) {
    GameObject& zone = MakeSphere("zone", {0, 0, 0}, 3.0f, true);
    GameObject& arrow = MakeSphere("arrow", {0.5f, 0, 0}, 0.2f, true);
    GameObject& monster = MakeSphere("monster", {-0.5f, 0, 0}, 0.5f, false);
    // The zone hearing the arrow leave switches the monster off: a leave inside a leave's reports.
    auto& zoneExits = zone.AddComponent<ExitCounter>();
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
