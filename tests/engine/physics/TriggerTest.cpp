/*
 * Steps a world of colliders and checks which overlaps it reports, to whom and when. TriggerLog
 * turns each callback into a line in the shared g_events, and Take hands the lines over and
 * empties it, so a comparison covers what happened since the Take before. Steps come through
 * Frames, which runs the scene, or straight from world().Simulate(). The crowded tests leave the
 * log aside and compare the world's pairs with a test of every pair, computed from the colliders
 * as they stand after the step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

std::vector<std::string> g_events;

/// Logs "<own object> enter|exit <other object>".
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { g_events.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { g_events.push_back(name() + " exit " + other.name()); }
};

class TriggerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        g_events.clear();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The layer matrix belongs to the class, not to a world, so layers ignored in one test
        // would stay ignored in the next.
        PhysicsWorld::ResetLayerCollisions();
    }
    // Size and trigger flag are set after the collider is added; no step runs in between, so the
    // first step sees the final values. Both sides carry a log, so one overlap between two active
    // spheres gives two lines.
    SphereCollider& MakeSphere(const std::string& name, Vector3 at, float radius, bool trigger) {
        GameObject& go = Make(name);
        go.transform().SetPosition(at);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        go.AddComponent<TriggerLog>();
        return sphere;
    }
    PhysicsWorld& world() { return scene->GetSystem<PhysicsWorld>(); }
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    using Log = std::vector<std::string>;
};

TEST_F(TriggerTest, EnterFiresOncePerOverlapAcrossDeactivateAndReactivate) {
    SphereCollider& zone = MakeSphere("zone", {0, 0, 0}, 1.0f, true);
    SphereCollider& hero = MakeSphere("hero", {5, 0, 0}, 0.5f, false);
    Frames(3);
    EXPECT_TRUE(Take().empty());

    // The radii add up to 1.5, so 1.2 overlaps and 5 does not. Ten frames pass with the overlap
    // standing, and only its beginning may be logged.
    hero.transform().SetPosition({1.2f, 0, 0});
    Frames(10);
    EXPECT_EQ(Take(), (Log{"zone enter hero", "hero enter zone"})) << "both objects hear it, once";

    hero.gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Log{"zone exit hero"})) << "the exit comes at once; the inactive side hears nothing";
    Frames(5);
    EXPECT_TRUE(Take().empty());

    hero.gameObject().SetActive(true);
    EXPECT_TRUE(Take().empty()) << "overlaps start at a physics step";
    Frames(3);
    EXPECT_EQ(Take(), (Log{"zone enter hero", "hero enter zone"}));

    zone.SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"zone exit hero", "hero exit zone"})) << "a disabled collider's own object is still told";
    // The zone has now left and rejoined after the hero, and is still expected to be told first:
    // the order of the lines does not follow who joined last.
    zone.SetEnabled(true);
    Frames(3);
    EXPECT_EQ(Take(), (Log{"zone enter hero", "hero enter zone"}));

    hero.transform().SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_EQ(Take(), (Log{"zone exit hero", "hero exit zone"}));
}

TEST_F(TriggerTest, DestroyedColliderEndsItsOverlaps) {
    MakeSphere("zone", {0, 0, 0}, 1.0f, true);
    SphereCollider& enemy = MakeSphere("enemy", {0.5f, 0, 0}, 0.5f, false);
    Frames(3);
    Take();
    scene->Destroy(enemy.gameObject());
    Frames(1);
    EXPECT_EQ(Take(), (Log{"zone exit enemy"}));
    EXPECT_EQ(world().OverlapCount(), 0);
}

// The colliders after one that left move down a place while the grid still holds the old
// places: the step after must neither lose the pairs of those that stay nor hear them again.
TEST_F(TriggerTest, PairsAfterALeaveBeginAndEndOnce) {
    // The rock is made first, so its leaving shifts both others. It and the deer are solid, so the
    // pairs are zone with rock and zone with deer.
    SphereCollider& rock = MakeSphere("rock", {0, 0, 0}, 2.0f, false);
    SphereCollider& zone = MakeSphere("zone", {0.5f, 0, 0}, 1.0f, true);
    SphereCollider& deer = MakeSphere("deer", {1.0f, 0, 0}, 0.5f, false);
    world().Simulate();
    Take();
    rock.gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Log{"zone exit rock"})) << "the rock, switched off, hears nothing";
    deer.transform().localPosition.x += 0.1f;  // still inside the zone
    world().Simulate();
    EXPECT_EQ(Take(), Log{}) << "the zone and the deer went on overlapping";
    EXPECT_EQ(world().OverlapCount(), 1);
    deer.transform().localPosition.x += 5.0f;
    world().Simulate();
    EXPECT_EQ(Take(), (Log{"zone exit deer", "deer exit zone"}));
    EXPECT_FALSE(world().AreOverlapping(zone, deer));
}

TEST_F(TriggerTest, RadiusChangeCountsFromTheNextStep) {
    SphereCollider& zone = MakeSphere("zone", {0, 0, 0}, 1.0f, true);
    MakeSphere("hero", {1.8f, 0, 0}, 0.5f, false);
    world().Simulate();
    EXPECT_TRUE(Take().empty());
    // The centres are 1.8 apart: radii of 1 and 0.5 fall short, while 1.5 and 0.5 reach 2. Setting
    // the radius tells nobody; the next step finds the change.
    zone.radius = 1.5f;
    EXPECT_TRUE(Take().empty());
    world().Simulate();
    EXPECT_EQ(Take(), (Log{"zone enter hero", "hero enter zone"}));
    zone.radius = 1.0f;
    world().Simulate();
    EXPECT_EQ(Take(), (Log{"zone exit hero", "hero exit zone"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerReport) {
    struct Case {
        bool aTrigger;
        bool bTrigger;
        bool reports;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}}) {
        SphereCollider& a = MakeSphere("a", {0, 0, 0}, 1.0f, c.aTrigger);
        SphereCollider& b = MakeSphere("b", {0.5f, 0, 0}, 1.0f, c.bTrigger);
        world().Simulate();
        EXPECT_EQ(Take().size(), c.reports ? 2u : 0u) << c.aTrigger << c.bTrigger;
        scene->DestroyImmediate(a.gameObject());
        scene->DestroyImmediate(b.gameObject());
        Take();
    }
}

TEST_F(TriggerTest, IgnoredLayersAndOwnObjectDoNotReport) {
    SphereCollider& zone = MakeSphere("zone", {0, 0, 0}, 1.0f, true);
    // It overlaps the zone's first volume, which is a trigger, so only their sharing an object
    // keeps that pair silent.
    zone.gameObject().AddComponent<SphereCollider>().radius = 2.0f;  // a second volume on the same object
    SphereCollider& point = MakeSphere("point", {0.5f, 0, 0}, 0.5f, true);
    zone.gameObject().layer = 3;
    point.gameObject().layer = 4;
    // The layers are named in one order here and in the other when the pair is allowed again, so
    // the setting must hold both ways round.
    PhysicsWorld::IgnoreLayerCollision(4, 3);
    world().Simulate();
    EXPECT_TRUE(Take().empty());
    PhysicsWorld::IgnoreLayerCollision(3, 4, false);
    world().Simulate();
    EXPECT_EQ(Take().size(), 4u) << "both of zone's volumes against the point, told to both objects";
}

// Many small triggers straddling cell borders plus one trigger larger than the grid handles per
// cell: every overlapping pair is found exactly once, and no pair that does not overlap.
TEST_F(TriggerTest, GridFindsEachOverlapOnceWhateverTheCells) {
    world().cellSize = 2.0f;
    GameObject& fieldObject = Make("field");
    auto& field = fieldObject.AddComponent<BoxCollider>();
    field.isTrigger = true;
    field.size = {100, 2, 100};
    int expected = 0;
    std::vector<SphereCollider*> points;
    for (int i = 0; i < 40; ++i) {
        // On a 1 m lattice that puts points on cell corners and edges, radius 0.6: neighbours
        // along a row overlap, rows apart do not.
        points.push_back(
            &MakeSphere("p" + std::to_string(i), {static_cast<float>(i % 10), 0, 2.0f * (i / 10)}, 0.6f, true));
        ++expected;                   // against the field
        if (i % 10 != 0) ++expected;  // against the previous point in its row
    }
    MakeSphere("far", {200, 0, 0}, 0.5f, true);
    world().Simulate();
    // 40 pairs with the field and 9 in each of the four rows make 76. Neighbours are 1 apart with
    // radii adding up to 1.2, while rows are 2 apart. The far sphere lies well beyond the field's
    // edge at x = 50 and adds none.
    EXPECT_EQ(world().OverlapCount(), expected);
    EXPECT_TRUE(world().AreOverlapping(*points[3], *points[4]));
    EXPECT_FALSE(world().AreOverlapping(*points[3], *points[13]));
    // Two lines for each of the 76 pairs, less the field's side of its 40, leaves 112.
    EXPECT_EQ(Take().size(), static_cast<size_t>(2 * expected - 40)) << "the field has no TriggerLog";
}

// Random volumes of every kind and size, some larger than the grid takes per cell: the grid must
// find exactly the pairs an all-against-all test finds.
/// 300 colliders of every kind packed into 60 x 60 m, a few of them huge, most of them triggers.
std::vector<Collider*> CrowdedField(std::mt19937& rng, const std::function<GameObject&(const std::string&)>& make) {
    std::uniform_real_distribution<float> coord(-30.0f, 30.0f), size(0.2f, 3.0f), unit(0.0f, 1.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        GameObject& go = make("c" + std::to_string(i));
        go.transform().SetPosition({coord(rng), unit(rng), coord(rng)});
        go.transform().SetRotation(AngleAxis(360.0f * unit(rng), Vector3(0, 1, 0)));
        const float big = i % 50 == 0 ? 40.0f : 1.0f;
        Collider* c = nullptr;
        // The kind follows from the index, by its remainder of four: 0 sphere, 1 box, 2 capsule, 3
        // cylinder. A later test counts on this when it casts number 8 to a sphere.
        if (i % 4 == 0) {
            auto& sphere = go.AddComponent<SphereCollider>();
            sphere.radius = size(rng) * big;
            c = &sphere;
        } else if (i % 4 == 1) {
            auto& box = go.AddComponent<BoxCollider>();
            box.size = Vector3(size(rng) * big, 1, size(rng));
            c = &box;
        } else if (i % 4 == 2) {
            auto& capsule = go.AddComponent<CapsuleCollider>();
            capsule.radius = size(rng) * 0.5f;
            c = &capsule;
        } else {
            auto& cylinder = go.AddComponent<CylinderCollider>();
            cylinder.radius = size(rng);
            c = &cylinder;
        }
        c->isTrigger = unit(rng) < 0.7f;
        all.push_back(c);
    }
    return all;
}

/// Checks the world's pairs against testing every pair; returns how many overlap.
int ExpectAgreesWithEveryPair(PhysicsWorld& world, const std::vector<Collider*>& all, const char* when) {
    int expected = 0;
    // Each unordered pair is looked at once, 44850 of them for 300 colliders. Shapes are taken
    // from where the colliders stand now, so nothing may move between the step and this check.
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Restates when a pair counts, without the grid. It has no rule for two colliders of
            // one object or for a disabled collider, since the scenes it is used on have neither.
            const bool pair =
                (all[i]->isTrigger || all[j]->isTrigger) && all[i]->gameObject().activeInHierarchy() &&
                all[j]->gameObject().activeInHierarchy() &&
                !PhysicsWorld::GetIgnoreLayerCollision(all[i]->gameObject().layer, all[j]->gameObject().layer) &&
                Overlaps(all[i]->WorldShape(), all[j]->WorldShape());
            expected += pair ? 1 : 0;
            EXPECT_EQ(world.AreOverlapping(*all[i], *all[j]), pair) << when << ": " << i << " " << j;
            // One wrong pair is enough: going on could print thousands of failures. The number
            // returned is then only a partial count.
            if (world.AreOverlapping(*all[i], *all[j]) != pair) return expected;
        }
    }
    // The pairs were checked one by one; the total can also catch a pair held twice, or one with a
    // collider that is not in the list.
    EXPECT_EQ(world.OverlapCount(), expected) << when;
    return expected;
}

TEST_F(TriggerTest, GridAgreesWithTestingEveryPair) {
    std::mt19937 rng(11);
    // The return type is spelled out because a deduced one would drop the reference and return a
    // GameObject by value.
    const auto all = CrowdedField(rng, [this](const std::string& n) -> GameObject& { return Make(n); });
    world().Simulate();
    const int expected = ExpectAgreesWithEveryPair(world(), all, "first step");
    EXPECT_GT(expected, 50) << "the scene should be crowded enough to mean something";
}

// Later steps test again only what changed; whatever changes, they must agree with testing every
// pair from scratch.
TEST_F(TriggerTest, StepsAfterChangesAgreeWithTestingEveryPair) {
    std::mt19937 rng(12);
    auto all = CrowdedField(rng, [this](const std::string& n) -> GameObject& { return Make(n); });
    world().Simulate();
    std::uniform_real_distribution<float> nudge(-3.0f, 3.0f);
    struct Round {
        const char* name;
        std::function<void()> change;
    };
    // The rounds build on each other: each starts from the scene and the lists the one before left
    // behind, so their order is part of the test.
    const Round rounds[] = {
        {"nothing", [] {}},
        {"a few moved",
         [&] {
             for (int i = 1; i < 300; i += 37)
                 all[static_cast<size_t>(i)]->transform().localPosition += Vector3(nudge(rng), 0, nudge(rng));
         }},
        {"others moved while those stand",
         [&] {
             // None of these eight was among the nine of the round before, so those now stand
             // still right after having moved, and their pairs must still come out right.
             for (int i = 2; i < 300; i += 41)
                 all[static_cast<size_t>(i)]->transform().localPosition += Vector3(nudge(rng), 0, nudge(rng));
         }},
        {"the first few again",
         [&] {
             for (int i = 1; i < 300; i += 37) all[static_cast<size_t>(i)]->transform().localPosition.z += nudge(rng);
         }},
        {"a huge one moved", [&] { all[50]->transform().localPosition.x += 7.0f; }},
        {"many moved",
         [&] {
             for (int i = 0; i < 300; i += 2) all[static_cast<size_t>(i)]->transform().localPosition.z += nudge(rng);
         }},
        {"triggers switched",
         [&] {
             for (int i = 3; i < 300; i += 41)
                 all[static_cast<size_t>(i)]->isTrigger = !all[static_cast<size_t>(i)]->isTrigger;
         }},
        {"layer matrix changed", [] { PhysicsWorld::IgnoreLayerCollision(3, 0); }},
        {"layers changed",
         [&] {
             // The round before cut layer 3 off from layer 0 when this test had put nothing on
             // layer 3. Now 43 objects go there and lose their pairs with those on layer 0 without
             // moving.
             for (int i = 5; i < 300; i += 7) all[static_cast<size_t>(i)]->gameObject().layer = 3;
         }},
        {"a radius grew", [&] { static_cast<SphereCollider*>(all[8])->radius += 2.0f; }},
        // Joining and leaving: the step goes on from the last one's lists rather than from scratch.
        {"a few left",
         [&] {
             for (int i = 4; i < 300; i += 23) all[static_cast<size_t>(i)]->gameObject().SetActive(false);
         }},
        {"others moved while those are away",
         [&] {
             for (int i = 5; i < 300; i += 23)
                 all[static_cast<size_t>(i)]->transform().localPosition += Vector3(nudge(rng), 0, nudge(rng));
         }},
        {"those came back somewhere else",
         [&] {
             for (int i = 4; i < 300; i += 23) {
                 // Moved while still away, so it comes back in a new place and nothing of its old
                 // one may count.
                 all[static_cast<size_t>(i)]->transform().localPosition.x += nudge(rng);
                 all[static_cast<size_t>(i)]->gameObject().SetActive(true);
             }
         }},
        {"one left, one came back and a huge one moved",
         [&] {
             all[0]->gameObject().SetActive(false);
             // Out and in again with no step between: its pairs ended on the way out and must be
             // found anew, although it has not moved.
             all[4]->gameObject().SetActive(false);
             all[4]->gameObject().SetActive(true);
             all[100]->transform().localPosition.z -= 5.0f;
         }},
        {"the first came back", [&] { all[0]->gameObject().SetActive(true); }},
        {"a third left at once",
         [&] {
             for (int i = 1; i < 300; i += 3) all[static_cast<size_t>(i)]->gameObject().SetActive(false);
         }},
        {"they came back",
         [&] {
             for (int i = 1; i < 300; i += 3) all[static_cast<size_t>(i)]->gameObject().SetActive(true);
         }},
        {"a new one joined",
         [&] {
             GameObject& go = Make("late");
             auto& sphere = go.AddComponent<SphereCollider>();
             sphere.radius = 6.0f;
             sphere.isTrigger = true;
             all.push_back(&sphere);
         }},
        {"it moved", [&] { all.back()->transform().localPosition.x += 9.0f; }},
    };
    for (const Round& r : rounds) {
        r.change();
        world().Simulate();
        ExpectAgreesWithEveryPair(world(), all, r.name);
    }
}

// Static colliders are not looked at after their first step; the pairs must still agree with
// testing every pair while the others move, and a static one that is freed, or taken out of the
// world, moved and put back, counts where it went.
TEST_F(TriggerTest, StaticCollidersKeepAgreeingWithTestingEveryPair) {
    std::mt19937 rng(13);
    auto all = CrowdedField(rng, [this](const std::string& n) -> GameObject& { return Make(n); });
    // Every third is static, from number 0. In the rounds below, those with remainder 1 do the
    // moving, while those with remainder 2 are free but stand still until number 2 is moved and
    // made static.
    for (std::size_t i = 0; i < all.size(); i += 3) all[i]->SetStatic(true);
    // Placed by its builder after it joined, before any step: that is where it stays.
    all[3]->transform().localPosition += Vector3(1.5f, 0.0f, 0.0f);
    world().staticChecksPerStep = static_cast<int>(all.size());  // every step checks every promise
    world().Simulate();
    ExpectAgreesWithEveryPair(world(), all, "first step");
    std::uniform_real_distribution<float> nudge(-3.0f, 3.0f);
    struct Round {
        const char* name;
        std::function<void()> change;
    };
    const Round rounds[] = {
        {"the moving ones moved",
         [&] {
             for (std::size_t i = 1; i < all.size(); i += 3) all[i]->transform().localPosition.x += nudge(rng);
         }},
        {"one freed and moved",
         [&] {
             // Freed first, then moved: a static collider that the check finds elsewhere ends the
             // program.
             all[6]->SetStatic(false);
             all[6]->transform().localPosition.z += 4.0f;
         }},
        {"one taken out, moved and put back",
         [&] {
             // This one stays static throughout; being out of the world while it moves is what
             // lets it settle in a new place.
             all[9]->gameObject().SetActive(false);
             all[9]->transform().localPosition.x -= 4.0f;
             all[9]->gameObject().SetActive(true);
         }},
        {"a moving one made static where it is",
         [&] {
             // Moved and made static with no step between, so the place it must keep is one the
             // world has not stepped with yet.
             all[2]->transform().localPosition.x += 2.0f;
             all[2]->SetStatic(true);
         }},
        {"the rest moved again",
         [&] {
             for (std::size_t i = 1; i < all.size(); i += 3) all[i]->transform().localPosition.z += nudge(rng);
         }},
    };
    for (const Round& r : rounds) {
        r.change();
        world().Simulate();
        ExpectAgreesWithEveryPair(world(), all, r.name);
    }
}

using TriggerDeathTest = TriggerTest;

// GoogleTest runs suites whose names end in DeathTest before the others; the second name for the
// fixture gives this test that ending.
TEST_F(TriggerDeathTest, AStaticColliderThatMovesBreaksTheCheck) {
    SphereCollider& rock = MakeSphere("rock", {0, 0, 0}, 1.0f, false);
    rock.SetStatic(true);
    world().staticChecksPerStep = 1;
    world().Simulate();
    world().Simulate();  // still where it promised to be
    rock.transform().localPosition.x += 1.0f;
    // The step dies in a child process, so this one lives on with its world unstepped. The pattern
    // is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(world().Simulate(), "SetStatic\\(false\\)");
}

// A callback that switches off its partner mid-report: the partner's pairs end at once, and a
// pair whose enter had not been told yet is never told at all (no exit without an enter).
class DeactivateVictimOnEnter : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (other.name() == "victim") other.gameObject().SetActive(false);
    }
};

TEST_F(TriggerTest, CallbackSwitchingOffThePartnerEndsItsPairsCleanly) {
    SphereCollider& hazard = MakeSphere("hazard", {0, 0, 0}, 1.0f, true);
    // Added after the hazard's TriggerLog, so the log hears the enter first and the exit caused
    // here comes second.
    hazard.gameObject().AddComponent<DeactivateVictimOnEnter>();
    MakeSphere("victim", {0.5f, 0, 0}, 0.5f, false);
    MakeSphere("zone", {0.8f, 0, 0}, 0.5f, true);  // overlaps both
    world().Simulate();
    // The step finds three pairs. The hazard hears of the victim and switches it off, which sends
    // the hazard its exit at once; the inactive victim hears neither. Victim with zone had not
    // been told yet, so it leaves no line, and hazard with zone is then told to both.
    EXPECT_EQ(Take(), (Log{"hazard enter victim", "hazard exit victim", "hazard enter zone", "zone enter hazard"}));
    EXPECT_EQ(world().OverlapCount(), 1) << "only hazard and zone remain";
}

TEST_F(TriggerTest, TriggersSenseTheCharacterMover) {
    MakeSphere("zone", {0, 1, 0}, 1.0f, true);
    GameObject& hero = Make("hero");
    hero.transform().SetPosition({4, 0, 0});
    auto& mover = hero.AddComponent<CharacterMover>();
    hero.AddComponent<TriggerLog>();
    world().Simulate();
    EXPECT_TRUE(Take().empty());
    // Nothing solid is in the way, so the hero ends at x = 1, level with the edge of the zone, and
    // its own width makes the overlap. No collider was added to it here: the mover alone must make
    // it something a trigger senses.
    mover.Move({-3, 0, 0});
    world().Simulate();
    EXPECT_EQ(Take(), (Log{"zone enter hero", "hero enter zone"}));

    DebugDraw draw;
    world().DrawDebug(draw);
    EXPECT_EQ(draw.circles.size(), 3u) << "the zone, and the mover's two ends";
}

}  // namespace
}  // namespace hunt
