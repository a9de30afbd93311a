// A collider's volume in world space, as the physics world tests it: sphere, capsule, box or
// cylinder, plus the overlap test between any two of them.
//
// Plain value, worked out from a collider's transform and fields (Collider::CurrentShape keeps it
// until one of them changes, so a changed radius or a moved object counts from the next step on).
// Units: metres.
#pragma once

#include <cstring>

#include "engine/math/Types.h"

namespace hunt {

/// Axis-aligned box, metres.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    Vector3 center() const { return (min + max) * 0.5f; }
};

struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box, Cylinder };

    Kind kind = Kind::Sphere;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< box orientation; capsule/cylinder axis = rotation * up
    Vector3 halfExtents{0.5f};                    ///< box only
    float radius = 0.5f;                          ///< sphere, capsule, cylinder
    float halfHeight = 0.0f;  ///< capsule: half the distance between its end-sphere centres; cylinder: half its height

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Capsule(Vector3 center, Quaternion rotation, float radius, float halfSegment);
    static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static ColliderShape Cylinder(Vector3 center, Quaternion rotation, float radius, float halfHeight);

    Vector3 Axis() const;
    Bounds WorldBounds() const;
    /// Farthest point of the shape along `direction` (need not be unit length).
    Vector3 Support(Vector3 direction) const;
    /// Nearest point of the shape to `point` (the point itself when inside). Exact for every kind.
    Vector3 ClosestPoint(Vector3 point) const;
};

/// True when the two volumes share a point (touching counts). Exact for pairs with a sphere;
/// otherwise a GJK test, accurate to about a micrometre.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// Bit for bit on purpose: a cache is only kept when its inputs are exactly the same, and a
// spurious refresh (-0 against 0, a NaN) costs nothing.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

/// The same shape, bit for bit (see SameBits).
inline bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && SameBits(a.center, b.center) && SameBits(a.rotation, b.rotation) &&
           SameBits(a.halfExtents, b.halfExtents) && SameBits(a.radius, b.radius) &&
           SameBits(a.halfHeight, b.halfHeight);
}

}  // namespace hunt
