/*
 * Checks the geometry behind collider overlap without a world or a scene: Overlaps, ClosestPoint,
 * Support and WorldBounds are called directly on ColliderShape values. Hand-placed pairs with
 * known answers come first, then random shapes where two ways of getting the answer must agree,
 * then bounds held against support points. The sizes given to shapes are halves: a box takes half
 * extents, and cylinders and capsules take a radius and then a half height, the capsule's without
 * its round ends.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/math/Rotation.h"
#include "engine/physics/ColliderShape.h"

namespace hunt {
namespace {

// No rotation: the first component is the real part, so local axes stay world axes, and cylinders
// and capsules stand along y.
const Quaternion kNone{1.0f, 0.0f, 0.0f, 0.0f};

struct OverlapCase {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlaps;
};

// Each pair sits just inside and just outside its exact contact distance, and several are placed
// where the bounding boxes overlap but the volumes do not.
TEST(ColliderShapeTest, OverlapMatchesGeometry) {
    const Quaternion yaw45 = AngleAxis(45.0f, Vector3(0, 1, 0));
    const Quaternion lying = AngleAxis(90.0f, Vector3(0, 0, 1));  // capsule axis along x
    // The turned box with half extents of 1 reaches x = 1.414; the sphere of radius 0.5 comes down
    // to 1.3 from 1.8 but only to 1.5 from 2.0. The sphere off the cylinder rim is 0.4 above it
    // and 0.4 outwards, so 0.566 away and out of reach, though the bounding boxes overlap. The
    // capsule's tip is at 1 + 0.5 = 1.5, between the two boxes' undersides at 1.4 and 1.6.
    const OverlapCase cases[] = {
        {"spheres apart", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({2.1f, 0, 0}, 1), false},
        {"spheres touching", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({1.95f, 0, 0}, 1), true},
        {"sphere by turned box corner", ColliderShape::Sphere({1.8f, 0, 0}, 0.5f),
         ColliderShape::Box({0, 0, 0}, yaw45, {1, 1, 1}), true},
        {"sphere past turned box corner", ColliderShape::Sphere({2.0f, 0, 0}, 0.5f),
         ColliderShape::Box({0, 0, 0}, yaw45, {1, 1, 1}), false},
        {"sphere inside box", ColliderShape::Sphere({0.2f, 0, 0}, 0.1f),
         ColliderShape::Box({0, 0, 0}, kNone, {1, 1, 1}), true},
        {"sphere by cylinder rim", ColliderShape::Sphere({0, 1.3f, 0.9f}, 0.5f),
         ColliderShape::Cylinder({0, 0, 0}, kNone, 0.6f, 1.0f), true},
        {"sphere off cylinder rim", ColliderShape::Sphere({0, 1.4f, 1.0f}, 0.5f),
         ColliderShape::Cylinder({0, 0, 0}, kNone, 0.6f, 1.0f), false},
        {"crossed capsules near", ColliderShape::Capsule({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Capsule({0, 0, 0.9f}, lying, 0.5f, 1), true},
        {"crossed capsules apart", ColliderShape::Capsule({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Capsule({0, 0, 1.1f}, lying, 0.5f, 1), false},
        {"capsule tip into box", ColliderShape::Capsule({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Box({0, 1.9f, 0}, kNone, {0.5f, 0.5f, 0.5f}), true},
        {"capsule tip below box", ColliderShape::Capsule({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Box({0, 2.1f, 0}, kNone, {0.5f, 0.5f, 0.5f}), false},
        {"boxes side by side", ColliderShape::Box({0, 0, 0}, kNone, {0.5f, 0.5f, 0.5f}),
         ColliderShape::Box({0.99f, 0, 0}, kNone, {0.5f, 0.5f, 0.5f}), true},
        {"turned box corner reaches", ColliderShape::Box({0, 0, 0}, kNone, {0.5f, 0.5f, 0.5f}),
         ColliderShape::Box({1.2f, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}), true},
        {"turned box corner short", ColliderShape::Box({0, 0, 0}, kNone, {0.5f, 0.5f, 0.5f}),
         ColliderShape::Box({1.25f, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}), false},
        {"box inside box", ColliderShape::Box({0.1f, 0, 0}, yaw45, {0.1f, 0.1f, 0.1f}),
         ColliderShape::Box({0, 0, 0}, kNone, {1, 1, 1}), true},
        {"box corner into cylinder", ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Box({0.7f, 0, 0.7f}, kNone, {0.5f, 0.5f, 0.5f}), true},
        {"box corner beside cylinder", ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Box({0.9f, 0, 0.9f}, kNone, {0.5f, 0.5f, 0.5f}), false},
        {"cylinders side by side", ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Cylinder({0.95f, 0, 0}, kNone, 0.5f, 1), true},
        {"cylinders apart", ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Cylinder({1.05f, 0, 0}, kNone, 0.5f, 1), false},
        {"cylinders stacked with a gap", ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Cylinder({0, 2.1f, 0}, kNone, 0.5f, 1), false},
        {"capsule beside cylinder", ColliderShape::Capsule({1.05f, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1), false},
        {"capsule into cylinder", ColliderShape::Capsule({0.95f, 0, 0}, kNone, 0.5f, 1),
         ColliderShape::Cylinder({0, 0, 0}, kNone, 0.5f, 1), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// A capsule of zero length is a sphere but goes through the general (GJK) test; it must agree
// with the exact sphere test everywhere except a hair's width from contact.
TEST(ColliderShapeTest, GeneralTestAgreesWithExactSphereTest) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-2.0f, 2.0f), size(0.1f, 1.0f), angle(0.0f, 360.0f);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 c(pos(rng), pos(rng), pos(rng));
        const float r = size(rng);
        const Quaternion rot = AngleAxis(angle(rng), glm::normalize(Vector3(pos(rng), pos(rng), pos(rng)) + 0.01f));
        const ColliderShape other = (i % 2 == 0) ? ColliderShape::Box({0, 0, 0}, rot, {size(rng), size(rng), size(rng)})
                                                 : ColliderShape::Cylinder({0, 0, 0}, rot, size(rng), size(rng));
        // The distance from the centre to the nearest point of the other shape, less the radius: a
        // centre 1.5 away with radius 0.4 leaves a gap of 1.1. For a centre inside the shape this
        // relies on ClosestPoint giving back the centre itself, which makes the gap -r.
        const float gap = glm::length(other.ClosestPoint(c) - c) - r;
        // Closer than 0.001 to contact, rounding can tip either test, so such cases are not
        // counted.
        if (std::abs(gap) < 1e-3f) continue;
        ++checked;
        ASSERT_EQ(Overlaps(ColliderShape::Capsule(c, kNone, r, 0.0f), other), gap < 0.0f)
            << "case " << i << " gap " << gap;
    }
    // At most 99 of the 3000 cases may be skipped, or the agreement would rest on too few.
    EXPECT_GT(checked, 2900);
}

// A bound must equal the furthest support point along its axis, so one that is too loose fails as
// well as one that is too tight. For the box, half extents of 0.5 and 2 tilted by 30 degrees give
// 0.5 * 0.866 + 2 * 0.5 = 1.433 in y, so y runs from 0.567 to 3.433.
TEST(ColliderShapeTest, BoundsOfTurnedShapesEncloseThem) {
    const Quaternion tilt = AngleAxis(30.0f, Vector3(1, 0, 0));
    const ColliderShape shapes[] = {ColliderShape::Box({1, 2, 3}, tilt, {1, 0.5f, 2}),
                                    ColliderShape::Cylinder({1, 2, 3}, tilt, 0.7f, 1.5f),
                                    ColliderShape::Capsule({1, 2, 3}, tilt, 0.4f, 1.0f)};
    for (const ColliderShape& s : shapes) {
        const Bounds b = s.WorldBounds();
        for (const Vector3 dir : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
            EXPECT_NEAR(Dot(s.Support(dir), dir), Dot(b.max, dir), 1e-4f) << static_cast<int>(s.kind);
            EXPECT_NEAR(Dot(s.Support(-dir), dir), Dot(b.min, dir), 1e-4f) << static_cast<int>(s.kind);
        }
    }
}

}  // namespace
}  // namespace hunt
