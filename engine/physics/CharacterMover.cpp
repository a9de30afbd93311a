#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsWorld.h"

namespace hunt {

namespace {

constexpr float kTiny = 1e-6f;

Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

Vector2 ClosestOnSegment2(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float len2 = Dot(ab, ab);
    if (len2 < kZeroSqrEpsilon) return a;
    return a + ab * std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

/// Push that moves a circle (p, r) out of a disc swept along segment a-b with radius R.
Vector2 PushFromStadium(Vector2 p, float r, Vector2 a, Vector2 b, float R, Vector2 fallback) {
    const Vector2 q = ClosestOnSegment2(a, b, p);
    const Vector2 d = p - q;
    const float dist = Magnitude(d);
    const float minDist = r + R;
    if (dist >= minDist) return {0.0f, 0.0f};
    const Vector2 n = dist > kTiny ? d / dist : fallback;
    return n * (minDist - dist);
}

/// Push that moves a circle (p, r) out of a rectangle centred at c with unit axes ax, az.
Vector2 PushFromRect(Vector2 p, float r, Vector2 c, Vector2 ax, Vector2 az, Vector2 half) {
    const Vector2 rel = p - c;
    const Vector2 local(Dot(rel, ax), Dot(rel, az));
    if (std::fabs(local.x) >= half.x + r || std::fabs(local.y) >= half.y + r) return {0.0f, 0.0f};
    const Vector2 clamped = glm::clamp(local, -half, half);
    const Vector2 diff = local - clamped;
    const float dist = Magnitude(diff);
    Vector2 pushLocal(0.0f, 0.0f);
    if (dist > kTiny) {
        if (dist >= r) return {0.0f, 0.0f};
        pushLocal = diff / dist * (r - dist);
    } else {
        // Centre inside the rectangle: leave through the nearest side.
        const float penX = half.x + r - std::fabs(local.x);
        const float penZ = half.y + r - std::fabs(local.y);
        if (penX < penZ) {
            pushLocal.x = (local.x >= 0.0f ? 1.0f : -1.0f) * penX;
        } else {
            pushLocal.y = (local.y >= 0.0f ? 1.0f : -1.0f) * penZ;
        }
    }
    return ax * pushLocal.x + az * pushLocal.y;
}

}  // namespace

ColliderShape CharacterMover::WorldShape() const {
    // Always upright, whatever way the character faces.
    return ColliderShape::Capsule(transform().position() + center, Quaternion(1.0f, 0.0f, 0.0f, 0.0f), radius,
                                  std::max(height * 0.5f - radius, 0.0f));
}

bool CharacterMover::Near::Holds(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

void CharacterMover::Gather(PhysicsWorld& world, Vector2 from, Vector2 to) const {
    // Every solid that can touch the capsule while its centre stays in the zone; what lies beyond
    // the zone grown by the radius cannot push it.
    const float r = radius + skinWidth;
    near_.min = glm::min(from, to) - Vector2(kZoneMargin);
    near_.max = glm::max(from, to) + Vector2(kZoneMargin);
    near_.partial = false;
    world.SolidsNear(near_.min - Vector2(r), near_.max + Vector2(r), near_.solids);
}

bool CharacterMover::ResolveSolids(PhysicsWorld& world, Vector3& pos, Vector2 goal) const {
    const Vector3 offset = center;
    const float r = radius + skinWidth;
    bool touched = false;
    for (int iteration = 0; iteration < 4; ++iteration) {
        if (near_.partial || !near_.Holds(Flat(pos + offset))) Gather(world, Flat(pos + offset), goal);
        bool pushed = false;
        const Vector3 c = pos + offset;
        const float low = c.y - height * 0.5f, high = c.y + height * 0.5f;
        // In the world's order, as if every collider were looked at: those left out push nothing.
        for (std::size_t k = 0; k < near_.solids.size(); ++k) {
            const Collider* other = near_.solids[k];
            if (other == this || &other->gameObject() == &gameObject()) continue;
            const ColliderShape& s = other->cache_.shape;
            const Bounds& b = other->cache_.bounds;
            if (b.max.y <= low || b.min.y >= high) continue;
            const Vector2 p = Flat(pos + offset);
            const Vector2 away = IsZero(p - Flat(s.center)) ? Vector2(1.0f, 0.0f) : Normalized(p - Flat(s.center));
            Vector2 push(0.0f, 0.0f);
            switch (s.kind) {
                case ColliderShape::Kind::Sphere:
                    push = PushFromStadium(p, r, Flat(s.center), Flat(s.center), s.radius, away);
                    break;
                case ColliderShape::Kind::Capsule:
                case ColliderShape::Kind::Cylinder: {
                    const Vector3 u = s.Axis() * s.halfHeight;
                    push = PushFromStadium(p, r, Flat(s.center - u), Flat(s.center + u), s.radius, away);
                    break;
                }
                case ColliderShape::Kind::Box: {
                    // Footprint of the box turned by its heading.
                    Vector2 az = Flat(s.rotation * Vector3(0.0f, 0.0f, 1.0f));
                    az = IsZero(az) ? Vector2(0.0f, 1.0f) : Normalized(az);
                    const Vector2 ax(az.y, -az.x);
                    push = PushFromRect(p, r, Flat(s.center), ax, az, Vector2(s.halfExtents.x, s.halfExtents.z));
                    break;
                }
            }
            if (!IsZero(push)) {
                pos.x += push.x;
                pos.z += push.y;
                pushed = true;
                const Vector2 now = Flat(pos + offset);
                if (!near_.Holds(now)) {
                    // Pushed out of the zone: gather around where it is now and go on with the
                    // solids after this one.
                    const int done = other->worldIndex_;
                    Gather(world, now, goal);
                    std::erase_if(near_.solids, [done](const Collider* o) { return o->worldIndex_ <= done; });
                    near_.partial = true;  // the next round needs the ones before it too
                    k = static_cast<std::size_t>(-1);
                }
            }
        }
        touched = touched || pushed;
        if (!pushed) break;
    }
    return touched;
}

unsigned CharacterMover::Move(Vector3 displacement) {
    if (!isActiveAndEnabled()) return None;
    Transform& t = transform();
    const Vector3 start = t.position();
    const float bottomOffset = center.y - height * 0.5f;  // capsule bottom relative to the origin

    const float horizontal = Magnitude(Vector2(displacement.x, displacement.z));
    const float maxStep = std::max(radius * 0.5f, 0.01f);
    const int steps = std::clamp(static_cast<int>(std::ceil(horizontal / maxStep)), 1, 256);
    const Vector3 step = displacement / static_cast<float>(steps);

    Vector3 pos = start;
    bool sides = false;
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) {
        const Vector2 from = Flat(start + center);
        const Vector2 goal = Flat(start + displacement + center);
        Gather(*world, from, goal);
        for (int i = 0; i < steps; ++i) {
            pos += step;
            if (pos.y + bottomOffset < 0.0f) pos.y = -bottomOffset;  // the ground holds it up
            sides = ResolveSolids(*world, pos, goal) || sides;
        }
        near_.solids.clear();
    } else {
        for (int i = 0; i < steps; ++i) {
            pos += step;
            if (pos.y + bottomOffset < 0.0f) pos.y = -bottomOffset;
        }
    }
    grounded_ = pos.y + bottomOffset <= skinWidth;
    t.SetPosition(pos);

    if (frame_ != Time::frameCount) {
        frame_ = Time::frameCount;
        frameDisplacement_ = Vector3(0.0f);
    }
    frameDisplacement_ += pos - start;
    lastFlags_ = (sides ? Sides : None) | (grounded_ ? Below : None);
    return lastFlags_;
}

Vector3 CharacterMover::velocity() const {
    if (Time::deltaTime <= 0.0f) return Vector3(0.0f);
    return frameDisplacement_ / Time::deltaTime;
}

}  // namespace hunt
