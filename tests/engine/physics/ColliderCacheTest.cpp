/*
 * Tests that a collider's kept shape and bounds stay in step with everything they are worked out
 * from. SetUp puts a box, a capsule, a sphere and a mover on one object under two ancestors, so a
 * single transform change reaches all four. The tests then write to transforms or collider fields
 * directly and read CurrentShape or Refresh straight afterwards, without stepping the scene.
 * WorldShape serves as the reference for what the kept shape must equal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Compares floats exactly, with no tolerance, so a kept shape that differs from the reference by
// mere rounding counts as unequal.
bool EqualShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents &&
           a.radius == b.radius && a.halfHeight == b.halfHeight;
}

// A collider two levels below the root, with a second root to move it under.
class ColliderCacheTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        top = &Make("top");
        top->transform().localPosition = {1, 0, 2};
        middle = &Make("middle", &top->transform());
        middle->transform().localRotation = AngleAxis(30.0f, Vector3(0, 1, 0));
        object = &Make("object", &middle->transform());
        object->transform().localPosition = {0, 1, 3};
        other = &Make("other");
        other->transform().localPosition = {-5, 0, 0};
        box = &object->AddComponent<BoxCollider>();
        // The refresh test writes size.x = 2 again and expects no change, so the two values must
        // stay equal.
        box->size = {2, 1, 1};
        capsule = &object->AddComponent<CapsuleCollider>();
        sphere = &object->AddComponent<SphereCollider>();
        mover = &object->AddComponent<CharacterMover>();
    }
    GameObject* top = nullptr;
    GameObject* middle = nullptr;
    GameObject* object = nullptr;
    GameObject* other = nullptr;
    BoxCollider* box = nullptr;
    CapsuleCollider* capsule = nullptr;
    SphereCollider* sphere = nullptr;
    CharacterMover* mover = nullptr;
};

// Every input of a shape, changed by itself, shows in the kept shape at once.
TEST_F(ColliderCacheTest, EachInputOfTheShapeRefreshesIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in this order on one fixture and are never undone. The root cases must come
    // before "new parent": after it top is no longer an ancestor, so moving it would change no
    // shape and fail the last check.
    const Case cases[] = {
        {"own position", [&] { object->transform().localPosition.x += 0.5f; }},
        {"own rotation", [&] { object->transform().localRotation = AngleAxis(20.0f, Vector3(1, 0, 0)); }},
        {"own scale", [&] { object->transform().localScale.z = 2.0f; }},
        {"parent rotation", [&] { middle->transform().localRotation = AngleAxis(75.0f, Vector3(0, 1, 0)); }},
        {"root scale", [&] { top->transform().localScale = Vector3(3.0f); }},
        {"root position", [&] { top->transform().localPosition.y = 4.0f; }},
        {"new parent", [&] { middle->transform().SetParent(&other->transform(), false); }},
        {"centre",
         [&] {
             box->center = {0, 0.5f, 0};
             capsule->center = {0, 0.5f, 0};
             sphere->center = {0, 0.5f, 0};
             mover->center.z = 0.3f;
         }},
        {"own fields",
         [&] {
             box->size.y = 4.0f;
             capsule->radius = 0.2f;
             sphere->radius = 1.5f;
             mover->radius = 0.3f;
         }},
        {"capsule direction and height",
         [&] {
             capsule->direction = CapsuleCollider::Direction::X;
             capsule->height = 5.0f;
             mover->height = 3.0f;
         }},
    };
    const Collider* colliders[] = {box, capsule, sphere, mover};
    for (const Case& c : cases) {
        ColliderShape before[4];
        // Reading the shapes first gives each collider something to keep, so a missed change would
        // show up below as a stale answer.
        for (int i = 0; i < 4; ++i) before[i] = colliders[i]->CurrentShape();
        c.change();
        bool anyChanged = false;
        for (int i = 0; i < 4; ++i) {
            const ColliderShape fresh = colliders[i]->WorldShape();
            EXPECT_TRUE(EqualShape(colliders[i]->CurrentShape(), fresh)) << c.name << ", collider " << i;
            EXPECT_EQ(colliders[i]->CurrentBounds().min, fresh.WorldBounds().min) << c.name << ", collider " << i;
            // One differing collider is enough, as "capsule direction and height" leaves the box
            // and sphere alone. Without this check, a case that changed nothing would pass
            // unnoticed.
            anyChanged = anyChanged || !EqualShape(before[i], fresh);
        }
        EXPECT_TRUE(anyChanged) << c.name << " should have changed some shape";
    }
}

TEST_F(ColliderCacheTest, RefreshTellsWhetherAnythingCameOutDifferent) {
    // Takes in the changes made by SetUp; its result is ignored. Each later call is judged against
    // the previous one, so x going 0, 1, 0 reports a change twice.
    box->Refresh();
    EXPECT_FALSE(box->Refresh()) << "nothing changed";
    object->transform().localPosition.x += 1.0f;
    EXPECT_TRUE(box->Refresh());
    object->transform().localPosition.x -= 1.0f;
    EXPECT_TRUE(box->Refresh()) << "back where it was is a change too";
    box->size.x = 2.0f;  // the value it already has
    EXPECT_FALSE(box->Refresh());
}

TEST_F(ColliderCacheTest, DeepHierarchiesAreFollowedToo) {
    Transform* parent = &top->transform();
    for (int i = 0; i < 12; ++i) parent = &Make("level" + std::to_string(i), parent).transform();
    GameObject& deep = Make("deep", parent);
    auto& s = deep.AddComponent<SphereCollider>();
    // A copy taken before the move, which also makes the collider keep a shape. No ancestor is
    // scaled or turned here, so 2 at the root arrives as 2 through all twelve levels.
    const Vector3 before = s.CurrentShape().center;
    top->transform().localPosition.x += 2.0f;
    EXPECT_FLOAT_EQ(s.CurrentShape().center.x, before.x + 2.0f);
}

}  // namespace
}  // namespace hunt
