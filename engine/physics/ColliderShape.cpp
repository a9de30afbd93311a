/*
 * Builds the collision volumes and answers geometric questions about them: bounds, farthest point
 * in a direction, nearest point and overlap. Overlaps picks a test by kind: a sphere is checked
 * through the other shape's nearest point, two capsules through the distance between their core
 * segments, and the remaining pairs through GJK, which sees a shape only through Support. Touching
 * counts as overlapping in all three. The functions keep no state between calls.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace hunt {

namespace {

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

// Zero counts as positive, so a support point is always a real corner or end, never a midpoint.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // A segment of almost no length is treated as a point, which avoids dividing by zero.
    if (len2 < kZeroSqrEpsilon) return a;
    const float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

/// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments).
float SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // Points on the segments are p1 + d1 * s and p2 + d2 * t, with s and t kept in 0..1. Example:
    // (0,0,0)-(2,0,0) against (3,1,0)-(3,4,0) gives s = 1.5, clamped to 1, then t = -1/3, clamped
    // to 0. s is worked out again as 1, and the squared distance is 1 + 1 = 2.
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kZeroSqrEpsilon && e <= kZeroSqrEpsilon) return Dot(r, r);
    if (a <= kZeroSqrEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= kZeroSqrEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments make denom zero; any s will do as a start, since t and the clamps
            // below settle the rest.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the earlier s no longer belongs to it, so s is found again for
            // that end of the second segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(diff, diff);
}

// ---- GJK on the Minkowski difference a - b -----------------------------------------------------

struct Simplex {
    // Oldest point first. DoSimplex relies on this order to know which regions the search has
    // already ruled out.
    Vector3 p[4];
    int n = 0;
};

// With a and c the same edge and b the direction to the origin, this is the perpendicular to the
// edge that points towards the origin.
Vector3 TripleCross(Vector3 a, Vector3 b, Vector3 c) { return Cross(Cross(a, b), c); }

/// Reduces the simplex to the feature nearest the origin and points `d` at the origin from it.
/// Returns true when the simplex encloses the origin. The newest point is p[n - 1].
bool DoSimplex(Simplex& s, Vector3& d) {
    if (s.n == 2) {
        const Vector3 a = s.p[1], b = s.p[0];
        const Vector3 ab = b - a, ao = -a;
        if (Dot(ab, ao) > 0.0f) {
            d = TripleCross(ab, ao, ab);
            if (IsZero(d)) return true;  // origin on the segment
        } else {
            s.p[0] = a;
            s.n = 1;
            d = ao;
        }
        return false;
    }
    if (s.n == 3) {
        const Vector3 a = s.p[2], b = s.p[1], c = s.p[0];
        const Vector3 ab = b - a, ac = c - a, ao = -a;
        const Vector3 abc = Cross(ab, ac);
        // Cross(abc, ac) lies in the triangle's plane and points out across edge ac, so a positive
        // dot puts the origin beyond that edge.
        if (Dot(Cross(abc, ac), ao) > 0.0f) {
            if (Dot(ac, ao) > 0.0f) {
                s.p[0] = c;
                s.p[1] = a;
                s.n = 2;
                d = TripleCross(ac, ao, ac);
                return IsZero(d);
            }
            // Beyond ac but behind a: the two-point case decides between edge ab and point a
            // alone.
            s.p[0] = b;
            s.p[1] = a;
            s.n = 2;
            return DoSimplex(s, d);
        }
        if (Dot(Cross(ab, abc), ao) > 0.0f) {
            s.p[0] = b;
            s.p[1] = a;
            s.n = 2;
            return DoSimplex(s, d);
        }
        const float side = Dot(abc, ao);
        if (std::fabs(side) < 1e-12f) return true;  // origin in the triangle's plane, inside it
        if (side > 0.0f) {
            d = abc;
        } else {
            // Keep the winding so that d is always the triangle's normal for the tetrahedron step.
            s.p[0] = b;
            s.p[1] = c;
            d = -abc;
        }
        return false;
    }
    // Tetrahedron: a is newest; the origin lies on the side of triangle (b, c, d) facing a.
    const Vector3 a = s.p[3], b = s.p[2], c = s.p[1], dd = s.p[0];
    const Vector3 ab = b - a, ac = c - a, ad = dd - a, ao = -a;
    const Vector3 abc = Cross(ab, ac), acd = Cross(ac, ad), adb = Cross(ad, ab);
    // Each normal points out of the tetrahedron. If the origin is outside a face, that face is
    // kept, in an order that preserves its winding, and handled as a triangle.
    if (Dot(abc, ao) > 0.0f) {
        s.p[0] = c;
        s.p[1] = b;
        s.p[2] = a;
        s.n = 3;
        return DoSimplex(s, d);
    }
    if (Dot(acd, ao) > 0.0f) {
        s.p[0] = dd;
        s.p[1] = c;
        s.p[2] = a;
        s.n = 3;
        return DoSimplex(s, d);
    }
    if (Dot(adb, ao) > 0.0f) {
        s.p[0] = b;
        s.p[1] = dd;
        s.p[2] = a;
        s.n = 3;
        return DoSimplex(s, d);
    }
    // Behind all three faces that meet at a, and on the inner side of the fourth, so the origin is
    // enclosed.
    return true;
}

bool Gjk(const ColliderShape& a, const ColliderShape& b) {
    // The farthest point of a - b along dir is a's farthest point along dir minus b's farthest the
    // opposite way. The shapes overlap exactly when a - b contains the origin.
    auto support = [&](Vector3 dir) { return a.Support(dir) - b.Support(-dir); };
    Vector3 d = b.center - a.center;
    // Shapes with the same centre give no direction, so any nonzero one starts the search.
    if (IsZero(d)) d = Vector3(1.0f, 0.0f, 0.0f);
    Simplex s;
    s.p[0] = support(d);
    s.n = 1;
    d = -s.p[0];
    for (int iteration = 0; iteration < 64; ++iteration) {
        if (IsZero(d)) return true;  // the origin is on the simplex
        const Vector3 p = support(d);
        // Touching counts as overlap; the tolerance absorbs rounding on curved shapes.
        if (Dot(p, d) < -1e-6f * Magnitude(d)) return false;
        // Cannot overrun the four slots: whenever DoSimplex returns false it leaves at most three
        // points.
        s.p[s.n++] = p;
        if (DoSimplex(s, d)) return true;
    }
    return true;  // only shapes grazing each other fail to settle
}

bool SphereOverlaps(const ColliderShape& sphere, const ColliderShape& other) {
    // A centre inside the other shape is its own nearest point, so the distance is zero and the
    // test passes.
    const Vector3 q = other.ClosestPoint(sphere.center);
    return SqrMagnitude(q - sphere.center) <= sphere.radius * sphere.radius;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 center, Quaternion rotation, float radius, float halfSegment) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.center = center;
    s.rotation = rotation;
    s.radius = radius;
    // A negative length becomes zero, which leaves a capsule that acts as a sphere.
    s.halfHeight = std::max(halfSegment, 0.0f);
    return s;
}

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    // Mirrored objects can pass negative extents; ClosestPoint clamps between -halfExtents and
    // halfExtents, which needs them positive.
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

ColliderShape ColliderShape::Cylinder(Vector3 center, Quaternion rotation, float radius, float halfHeight) {
    ColliderShape s;
    s.kind = Kind::Cylinder;
    s.center = center;
    s.rotation = rotation;
    s.radius = radius;
    s.halfHeight = halfHeight;
    return s;
}

Vector3 ColliderShape::Axis() const { return rotation * kUp; }

Bounds ColliderShape::WorldBounds() const {
    switch (kind) {
        case Kind::Sphere:
            return {center - Vector3(radius), center + Vector3(radius)};
        case Kind::Capsule: {
            // The core segment's reach on each axis plus the radius: upright, with halfHeight 1
            // and radius 0.5, the extent is (0.5, 1.5, 0.5).
            const Vector3 e = glm::abs(Axis()) * halfHeight + Vector3(radius);
            return {center - e, center + e};
        }
        case Kind::Box: {
            const glm::mat3 m = glm::mat3_cast(rotation);
            // The columns of m are the box's axes in world space. A cube of half size 1 turned 45
            // degrees about y reaches 0.707 + 0.707 = 1.414 along x.
            const Vector3 e =
                glm::abs(m[0]) * halfExtents.x + glm::abs(m[1]) * halfExtents.y + glm::abs(m[2]) * halfExtents.z;
            return {center - e, center + e};
        }
        case Kind::Cylinder: {
            const Vector3 u = Axis();
            // Disc of radius r perpendicular to u spans r * sqrt(1 - u_i^2) along axis i.
            const Vector3 disc = radius * glm::sqrt(glm::max(Vector3(1.0f) - u * u, Vector3(0.0f)));
            const Vector3 e = glm::abs(u) * halfHeight + disc;
            return {center - e, center + e};
        }
    }
    return {center, center};
}

Vector3 ColliderShape::Support(Vector3 d) const {
    switch (kind) {
        case Kind::Sphere:
            return center + Normalized(d) * radius;
        case Kind::Capsule: {
            const Vector3 u = Axis();
            return center + u * (SignOf(Dot(d, u)) * halfHeight) + Normalized(d) * radius;
        }
        case Kind::Box: {
            // The direction is taken into the box's own axes, where the signs alone pick the
            // corner; (-1, 0, 5) picks (-x, +y, +z).
            const Vector3 local = glm::inverse(rotation) * d;
            const Vector3 corner(SignOf(local.x) * halfExtents.x, SignOf(local.y) * halfExtents.y,
                                 SignOf(local.z) * halfExtents.z);
            return center + rotation * corner;
        }
        case Kind::Cylinder: {
            const Vector3 u = Axis();
            // Splits d into a part along the axis, which chooses the end cap, and a part across
            // it, which chooses the point on the rim.
            const float along = Dot(d, u);
            return center + u * (SignOf(along) * halfHeight) + Normalized(d - u * along) * radius;
        }
    }
    return center;
}

Vector3 ColliderShape::ClosestPoint(Vector3 p) const {
    switch (kind) {
        case Kind::Sphere:
        case Kind::Capsule: {
            Vector3 core = center;
            if (kind == Kind::Capsule) {
                const Vector3 u = Axis() * halfHeight;
                core = ClosestOnSegment(center - u, center + u, p);
            }
            const Vector3 off = p - core;
            // A point within the radius of the core is inside and comes back unchanged.
            if (SqrMagnitude(off) <= radius * radius) return p;
            return core + Normalized(off) * radius;
        }
        case Kind::Box: {
            const Vector3 local = glm::inverse(rotation) * (p - center);
            return center + rotation * glm::clamp(local, -halfExtents, halfExtents);
        }
        case Kind::Cylinder: {
            const Vector3 u = Axis();
            const Vector3 off = p - center;
            const float along = Dot(off, u);
            Vector3 radial = off - u * along;
            // Radius and height are limited separately. For an upright cylinder at the origin with
            // radius 1 and halfHeight 2, the point (3, 5, 0) gives (1, 2, 0).
            if (SqrMagnitude(radial) > radius * radius) radial = Normalized(radial) * radius;
            return center + u * std::clamp(along, -halfHeight, halfHeight) + radial;
        }
    }
    return center;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Sphere) return SphereOverlaps(a, b);
    if (b.kind == Kind::Sphere) return SphereOverlaps(b, a);
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule) {
        const Vector3 ua = a.Axis() * a.halfHeight, ub = b.Axis() * b.halfHeight;
        const float r = a.radius + b.radius;
        return SegmentSegmentDistanceSq(a.center - ua, a.center + ua, b.center - ub, b.center + ub) <= r * r;
    }
    // What is left are pairs without a sphere in which at least one shape is a box or a cylinder.
    return Gjk(a, b);
}

}  // namespace hunt
