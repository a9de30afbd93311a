#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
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
