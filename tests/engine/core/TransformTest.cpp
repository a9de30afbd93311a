/*
 * Builds small parent chains in a test scene and checks the world values, directions and stamps
 * computed from them. Tests write the local position, rotation and scale directly, then read world
 * results through the Transform methods, which have to take every level above into account. Near
 * compares vectors with a tolerance, since rotations leave rounding errors, and Yaw supplies turns
 * about the vertical axis. The stamp test works differently: it takes a new pass after each change
 * and compares whole numbers exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "support/SceneFixture.h"

namespace hunt {
namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    // The tolerance is absolute and applies to each component, so long chains and far points may
    // need a larger one than the default.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// glm takes the angle in radians. A positive yaw turns forward (+Z) towards +X: 90 degrees gives
// (1, 0, 0).
Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

using TransformTest = test::SceneFixture;

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    Transform& parent = Make("p").transform();
    Transform& child = Make("c", &parent).transform();
    parent.localPosition = {10, 0, 0};
    parent.localRotation = Yaw(90);
    parent.localScale = Vector3(2);
    child.localPosition = {0, 0, 1};
    // The order is scale, rotate, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0})) << "forward of a 90-degree yaw is +X, scaled by 2";
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
    // Setting a world position runs the same steps backwards: minus the parent's position leaves
    // (0, 0, -4), undoing the yaw gives (4, 0, 0) and dividing by the scale gives (2, 0, 0).
    child.SetPosition({10, 0, -4});
    EXPECT_TRUE(Near(child.localPosition, {2, 0, 0})) << "local +X of a 90-degree yaw points to world -Z";
    EXPECT_TRUE(Near(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3}));
}

TEST_F(TransformTest, DeepChainsAreFollowedLevelByLevel) {
    // Each level stands one metre up and turns 10 degrees about the vertical: a leaf N levels down
    // stands at height N, turned 10 N degrees. The depths straddle how much of a chain is walked
    // at once.
    for (const int depth : {1, 2, 16, 17, 40}) {
        SCOPED_TRACE(depth);
        Transform* leaf = nullptr;
        for (int level = 0; level < depth; ++level) {
            // The first level gets a null parent and so becomes a root; each later one hangs below
            // the level made just before it.
            leaf = &Make("level", leaf).transform();
            leaf->localPosition = {0, 1, 0};
            leaf->localRotation = Yaw(10);
        }
        const Quaternion turned = Yaw(10.0f * static_cast<float>(depth));
        // The offsets lie on the axis of rotation, so the turns never move the leaf sideways and
        // only its height grows.
        EXPECT_TRUE(Near(leaf->position(), {0, static_cast<float>(depth), 0}));
        EXPECT_TRUE(Near(leaf->forward(), turned * Vector3(0, 0, 1)));
        const Vector3 ahead = Vector3(0, static_cast<float>(depth), 0) + turned * Vector3(0, 0, 2);
        // The tolerance is wider here because the point lies 2 m off the axis, where rounding in
        // up to 40 combined rotations shows more.
        EXPECT_TRUE(Near(leaf->InverseTransformPoint(ahead), {0, 0, 2}, 1e-3f));
        EXPECT_TRUE(Near(leaf->TransformPoint({0, 0, 2}), ahead, 1e-3f));
    }
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalValues) {
    Transform& a = Make("a").transform();
    Transform& b = Make("b").transform();
    Transform& item = Make("item").transform();
    a.localPosition = {5, 0, 5};
    a.localRotation = Yaw(45);
    a.localScale = Vector3(2);
    item.localPosition = {1, 2, 3};
    // With true, the local values are recomputed to cancel the new parent. The offset from a is
    // (-4, 2, -2); undoing the 45-degree yaw and the scale of 2 gives a local position of about
    // (-0.71, 1, -2.12) and a local scale of 0.5.
    item.SetParent(&a, true);
    EXPECT_TRUE(Near(item.position(), {1, 2, 3}));
    EXPECT_TRUE(Near(item.forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(item.lossyScale(), Vector3(1)));
    // With false, those local values stay as they are, so the item jumps in the world. The child
    // counts below show that it also left the old parent's list.
    item.SetParent(&b, false);
    EXPECT_TRUE(Near(item.position(), item.localPosition)) << "b is at the origin: local values kept";
    EXPECT_EQ(a.childCount(), 0u);
    EXPECT_EQ(b.childCount(), 1u);
}

TEST_F(TransformTest, EulerAnglesUseZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},   {{0, -90, 0}, {-1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}},
        {{0, 180, 0}, {0, 0, -1}}, {{0, 0, 90}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Transform& t = Make().transform();
        t.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.forward(), c.forward)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        Transform& u = Make().transform();
        // The round trip compares directions, not angles, because different angle triples can mean
        // the same rotation. At a pitch of 90 degrees, for instance, yaw and roll turn about the
        // same line. Forward and up together fix the whole orientation.
        u.SetEulerAngles(t.eulerAngles());
        EXPECT_TRUE(Near(u.forward(), t.forward()));
        EXPECT_TRUE(Near(u.up(), t.up()));
    }
}

TEST_F(TransformTest, LookAtTurnsForwardToTargetAndIgnoresZero) {
    Transform& t = Make().transform();
    t.localPosition = {1, 0, 1};
    t.LookAt({1, 0, 5});
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.LookAt({5, 0, 1});
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
    // A target at the object's own position gives a zero direction, which has no heading, so the
    // last rotation has to survive.
    t.LookAt(t.position());
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0})) << "looking at its own position changes nothing";
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    Transform& root = Make("root").transform();
    Transform& a = Make("a", &root).transform();
    Make("b", &a);
    Transform& c = Make("c", &root).transform();
    // The path starts below the object searched from, so "root" is not part of it. Each slash goes
    // one level down, and a missing name gives null.
    EXPECT_EQ(root.Find("a/b")->gameObject().name, "b");
    EXPECT_EQ(root.Find("a/x"), nullptr);
    c.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &c);
    // Moving c to the front shifts a from index 0 to 1.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
}

// The stamp a collider keeps its shape by: any write to the chain above shows in a later pass,
// siblings under one parent see the same change, and a pass of its own answers the same.
TEST_F(TransformTest, PlacementStampChangesWithAnythingAboveAndOnlyThen) {
    Transform& root = Make("root").transform();
    Transform& middle = Make("middle", &root).transform();
    Transform& leaf = Make("leaf", &middle).transform();
    Transform& sibling = Make("sibling", &middle).transform();
    Transform& elsewhere = Make("elsewhere").transform();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in this order and build on each other: the last two only make sense once the
    // leaf has moved from middle to elsewhere. The lambdas hold references and change nothing
    // until the loop calls them.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the same value written again", [&] { leaf.localPosition = leaf.localPosition; }, false},
        {"own position", [&] { leaf.localPosition.x += 1.0f; }, true},
        {"own rotation", [&] { leaf.localRotation = Yaw(10); }, true},
        {"own scale", [&] { leaf.localScale.y = 2.0f; }, true},
        {"parent rotation", [&] { middle.localRotation = Yaw(30); }, true},
        {"root position", [&] { root.localPosition.z -= 2.0f; }, true},
        {"a sibling's position", [&] { sibling.localPosition.x += 1.0f; }, false},
        {"new parent", [&] { leaf.SetParent(&elsewhere, false); }, true},
        {"the new parent's scale", [&] { elsewhere.localScale = Vector3(3.0f); }, true},
        {"the old parent's scale", [&] { middle.localScale = Vector3(3.0f); }, false},
    };
    std::uint64_t before = leaf.PlacementStamp(Transform::NewPass());
    EXPECT_NE(before, 0u);
    for (const Case& c : cases) {
        c.change();
        // The pass is taken after the change, since a write is only promised to show in a later
        // pass.
        const std::uint64_t pass = Transform::NewPass();
        const std::uint64_t now = leaf.PlacementStamp(pass);
        // Both directions matter: a missed change would leave a collider with an outdated shape,
        // and a false one would make it rebuild for nothing.
        EXPECT_EQ(now != before, c.moves) << c.name;
        EXPECT_EQ(leaf.PlacementStamp(pass), now) << c.name << ": the same pass, the same answer";
        before = now;
    }
    // Two children asking in one pass: the parent's change shows to both.
    Transform& a = Make("a", &middle).transform();
    Transform& b = Make("b", &middle).transform();
    std::uint64_t pass = Transform::NewPass();
    const std::uint64_t a0 = a.PlacementStamp(pass), b0 = b.PlacementStamp(pass);
    middle.localPosition.y += 1.0f;
    // The first child to ask may already bring the parent up to date for this pass. The second
    // must still see the change, not just find the parent current and keep its old stamp.
    pass = Transform::NewPass();
    EXPECT_NE(a.PlacementStamp(pass), a0);
    EXPECT_NE(b.PlacementStamp(pass), b0);
}

}  // namespace
}  // namespace hunt
