#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class CharacterMoverTest : public test::SceneFixture {
protected:
    CharacterMover& MakeHero(Vector3 at) {
        GameObject& go = Make("hero");
        go.transform().SetPosition(at);
        return go.AddComponent<CharacterMover>();  // radius 0.5, height 2, feet at the origin
    }
    BoxCollider& MakeWall(Vector3 at, Vector3 size, float yaw = 0.0f) {
        GameObject& go = Make("wall");
        go.transform().SetPosition(at);
        go.transform().SetRotation(AngleAxis(yaw, Vector3(0, 1, 0)));
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
};

// A wall 1 m thick at x = 3: walking into it, in small steps or in one long stride, stops at its
// face; walking at it slantwise slides along it.
TEST_F(CharacterMoverTest, CannotWalkThroughAWallAndSlidesAlongIt) {
    MakeWall({3, 1.5f, 0}, {1, 3, 20});
    const float face = 2.5f - 0.5f;  // wall face minus the hero's radius
    struct Case {
        const char* name;
        Vector3 step;
        int count;
    };
    for (const Case c : {Case{"small steps", {0.1f, 0, 0}, 100}, Case{"one long stride", {10, 0, 0}, 1},
                         Case{"slantwise", {0.1f, 0, 0.1f}, 60}}) {
        CharacterMover& hero = MakeHero({0, 0, 0});
        unsigned flags = 0;
        for (int i = 0; i < c.count; ++i) flags |= hero.Move(c.step);
        const Vector3 at = hero.transform().position();
        EXPECT_LE(at.x, face + 1e-3f) << c.name;
        EXPECT_GT(at.x, face - 0.05f) << c.name << ": it should reach the wall";
        EXPECT_TRUE(flags & CharacterMover::Sides) << c.name;
        if (c.step.z > 0) {
            EXPECT_NEAR(at.z, 6.0f, 0.05f) << "sliding keeps the motion along the wall";
        }
        scene->DestroyImmediate(hero.gameObject());
    }
}

TEST_F(CharacterMoverTest, RoundAndTurnedSolidsBlockByTheirFootprint) {
    GameObject& post = Make("post");
    post.transform().SetPosition({0, 1, 3});
    post.AddComponent<CylinderCollider>().radius = 1.0f;
    BoxCollider& turned = MakeWall({6, 1, 0}, {1, 2, 6}, 45.0f);
    GameObject& bush = Make("bush");
    bush.transform().SetPosition({0, 0.5f, -3});
    bush.AddComponent<SphereCollider>().radius = 1.0f;
    GameObject& sensor = Make("sensor");  // triggers block nothing
    sensor.transform().SetPosition({-3, 1, 0});
    auto& trigger = sensor.AddComponent<SphereCollider>();
    trigger.radius = 1.0f;
    trigger.isTrigger = true;

    CharacterMover& hero = MakeHero({0, 0, 0});
    for (int i = 0; i < 50; ++i) hero.Move({0, 0, 0.1f});
    EXPECT_NEAR(hero.transform().position().z, 3.0f - 1.5f, 0.02f) << "cylinder";
    hero.transform().SetPosition({0, 0, 0});
    for (int i = 0; i < 50; ++i) hero.Move({0, 0, -0.1f});
    EXPECT_NEAR(hero.transform().position().z, -3.0f + 1.5f, 0.02f) << "sphere";
    hero.transform().SetPosition({0, 0, 0});
    for (int i = 0; i < 60; ++i) hero.Move({-0.1f, 0, 0});
    EXPECT_NEAR(hero.transform().position().x, -6.0f, 1e-3f) << "through the trigger";
    hero.transform().SetPosition({3, 0, 0});
    float closest = 1e9f;
    for (int i = 0; i < 50; ++i) {
        hero.Move({0.1f, 0, 0});  // into the turned wall's face at 45 degrees: it slides off along it
        const Vector3 body = hero.transform().position() + Vector3(0, 1, 0);
        closest = std::min(closest, glm::distance(turned.ClosestPoint(body), body));
    }
    EXPECT_GE(closest, 0.5f - 1e-3f) << "turned box";
    EXPECT_LT(closest, 0.6f) << "it should have touched the turned box";
    EXPECT_GT(hero.transform().position().z, 1.0f) << "deflected along the face";
}

// The mover only looks at solids near its way, so each kind must count as near as far as it
// reaches: lying capsules and cylinders to their far ends, tilted boxes to their turned corners.
TEST_F(CharacterMoverTest, LyingAndTurnedSolidsBlockAtTheirFarEnds) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float end;  // the solid's nearest point on the ground, as the mover sees it
    };
    const Case cases[] = {
        {"capsule lying along x",
         [](GameObject& go) {
             auto& c = go.AddComponent<CapsuleCollider>();
             c.direction = CapsuleCollider::Direction::X;
             c.radius = 0.5f;
             c.height = 8.0f;  // ends 4 m either side of its centre
         },
         10.0f - 4.0f},
        {"cylinder lying along x",
         [](GameObject& go) {
             go.transform().localRotation = AngleAxis(90.0f, Vector3(0, 0, 1));
             auto& c = go.AddComponent<CylinderCollider>();
             c.radius = 0.5f;
             c.height = 6.0f;
         },
         10.0f - 3.0f - 0.5f},  // its shadow has round ends
        {"box turned 90 degrees, long side along x",
         [](GameObject& go) {
             go.transform().localRotation = AngleAxis(90.0f, Vector3(0, 1, 0));
             go.AddComponent<BoxCollider>().size = {1, 2, 7};
         },
         10.0f - 3.5f},
    };
    for (const Case& c : cases) {
        GameObject& solid = Make(c.name);
        solid.transform().localPosition = {10, 1, 0};
        c.add(solid);
        CharacterMover& hero = MakeHero({-5, 0, 0});
        for (int i = 0; i < 200; ++i) hero.Move({0.1f, 0, 0});
        EXPECT_NEAR(hero.transform().position().x, c.end - 0.5f - hero.skinWidth, 0.02f) << c.name;
        scene->DestroyImmediate(hero.gameObject());
        scene->DestroyImmediate(solid);
    }
}

// Pushed far past where it was heading, the mover still meets the solids where it lands within
// the same round, in the world's order. Here each post pushes it on into the next one, which lies
// too far off to have been near at the start; the last post pushes it back into the fourth, and
// every later round ends with the last post's push.
TEST_F(CharacterMoverTest, PushedFarAlongAChainOfSolidsMeetsEachInTurn) {
    const struct {
        float x;
        float radius;
    } posts[] = {{-0.05f, 1.4f}, {1.8f, 1.0f}, {3.25f, 0.6f}, {4.3f, 0.2f}, {5.5f, 0.2f}};
    for (const auto& p : posts) {
        GameObject& post = Make("post");
        post.transform().SetPosition({p.x, 1, 0});
        post.AddComponent<CylinderCollider>().radius = p.radius;
    }
    CharacterMover& hero = MakeHero({0, 0, 0});
    hero.Move({0.01f, 0, 0});
    EXPECT_NEAR(hero.transform().position().x, 5.5f - 0.2f - 0.5f - hero.skinWidth, 1e-3f);
}

// Solids moved by game code are met where they are now, one or many.
TEST_F(CharacterMoverTest, SolidsMovedByGameCodeBlockWhereTheyAreNow) {
    for (const int moved : {1, 12}) {
        std::vector<BoxCollider*> walls;
        for (int i = 0; i < 12; ++i)
            walls.push_back(&MakeWall({-20.0f + 3.0f * static_cast<float>(i), 1, 20}, {1, 2, 1}));
        CharacterMover& hero = MakeHero({0, 0, 0});
        hero.Move({0.1f, 0, 0});  // the world has seen every wall where it was made
        for (int i = 0; i < moved; ++i) {
            walls[static_cast<size_t>(i)]->transform().localPosition = {4.0f + 2.0f * static_cast<float>(i), 1, 0};
        }
        for (int i = 0; i < 100; ++i) hero.Move({0.1f, 0, 0});
        EXPECT_NEAR(hero.transform().position().x, 3.5f - 0.5f - hero.skinWidth, 0.02f) << moved << " moved";
        scene->DestroyImmediate(hero.gameObject());
        for (BoxCollider* w : walls) scene->DestroyImmediate(w->gameObject());
    }
}

// A static wall is taken where it stood at its first step, even when it was placed after it
// joined; turned back to moving, it blocks wherever it goes.
TEST_F(CharacterMoverTest, StaticSolidsBlockWhereTheyStandAndAgainOnceFreedAndMoved) {
    BoxCollider& wall = MakeWall({-20, 1, 20}, {1, 2, 1});
    wall.SetStatic(true);
    CharacterMover& hero = MakeHero({0, 0, 0});
    hero.Move({0.1f, 0, 0});                              // seen before any step: still looked at
    wall.transform().localPosition = {3.5f, 1.0f, 0.0f};  // placed by its builder
    Frames(1);                                            // from here on it promises to stay
    for (int i = 0; i < 100; ++i) hero.Move({0.1f, 0, 0});
    EXPECT_NEAR(hero.transform().position().x, 3.0f - 0.5f - hero.skinWidth, 0.02f);

    wall.SetStatic(false);
    wall.transform().localPosition = {3.5f, 1.0f, 5.0f};
    hero.transform().SetPosition({0, 0, 5});
    for (int i = 0; i < 100; ++i) hero.Move({0.1f, 0, 0});
    EXPECT_NEAR(hero.transform().position().x, 3.0f - 0.5f - hero.skinWidth, 0.02f) << "where it went";
}

TEST_F(CharacterMoverTest, ComesToRestOnTheGround) {
    CharacterMover& hero = MakeHero({0, 3, 0});
    float fall = 0.0f;
    bool groundedInAir = false;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        fall -= 9.81f * Time::deltaTime;
        hero.Move({0, fall * Time::deltaTime, 0});
        if (hero.transform().position().y > 0.01f && hero.isGrounded()) groundedInAir = true;
        if (hero.isGrounded()) fall = 0.0f;
    }
    EXPECT_FALSE(groundedInAir);
    EXPECT_TRUE(hero.isGrounded());
    EXPECT_FLOAT_EQ(hero.transform().position().y, 0.0f);

    Frames(1);
    hero.Move({0.05f, -0.2f, 0});
    EXPECT_FLOAT_EQ(hero.transform().position().y, 0.0f) << "the ground holds it up";
    EXPECT_NEAR(hero.velocity().x, 0.05f * 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hero.velocity().y, 0.0f) << "velocity is what it actually moved";
}

TEST_F(CharacterMoverTest, DisabledMoverIgnoresMovesAndLeavesTheTransformToGameCode) {
    MakeWall({3, 1.5f, 0}, {1, 3, 20});
    CharacterMover& hero = MakeHero({0, 0, 0});
    hero.SetEnabled(false);
    EXPECT_EQ(hero.Move({1, 0, 0}), CharacterMover::None);
    EXPECT_EQ(hero.transform().position(), Vector3(0, 0, 0));
    hero.transform().SetPosition({3, 0, 0});  // set directly, even inside the wall
    Frames(2);
    EXPECT_EQ(hero.transform().position(), Vector3(3, 0, 0));

    hero.transform().SetPosition({0, 0, 0});
    hero.SetEnabled(true);
    hero.Move({1, 0, 0});
    EXPECT_EQ(hero.transform().position(), Vector3(1, 0, 0)) << "a re-enabled mover starts from the transform";
}

}  // namespace
}  // namespace hunt
