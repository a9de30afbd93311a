/*
 * Ties a collider to the scene's physics world and caches its world shape. Refresh compares the
 * inputs of the shape with those of the last call and rebuilds shape and bounds only when one
 * differs. The serial in the cache rises with each real change, so a rebuild that gives the same
 * result does not count as one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace hunt {

void Collider::OnEnable() { scene().GetSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    // Looks the world up without creating it; if there is none, there is nothing to leave.
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::SetStatic(bool isStatic) {
    if (isStatic == static_) return;
    static_ = isStatic;
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->StaticChanged(*this);
}

bool Collider::InputsUnchanged(const float* fields, int fieldCount, std::uint64_t placement) const {
    // Bit for bit: equal inputs give an equal shape, and nothing else does the caller any good.
    if (!cache_.valid || fieldCount != cache_.fieldCount || placement != cache_.placement ||
        !SameBits(center, cache_.center)) {
        return false;
    }
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(fields, cache_.fields, sizeof(cache_.fields)) == 0;
}

bool Collider::Refresh(std::uint64_t pass) const {
    if (frozen_) return false;           // static: promised to stay as the world last found it
    float fields[kMaxShapeFields] = {};  // all of it is compared, so the unused part is zero
    const int fieldCount = ShapeFields(fields);
    const std::uint64_t placement = transform().PlacementStamp(pass);
    if (fieldCount >= 0 && InputsUnchanged(fields, fieldCount, placement)) return false;
    const ColliderShape shape = WorldShape();
    const Bounds bounds = shape.WorldBounds();
    const bool changed = !SameShape(shape, cache_.shape) || !SameBits(bounds, cache_.bounds);
    if (changed) ++cache_.serial;
    cache_.shape = shape;
    cache_.bounds = bounds;
    // Stays false for a type that returns -1, so its next Refresh cannot take the early exit and
    // works the shape out again.
    cache_.valid = false;
    if (fieldCount < 0) return changed;
    cache_.placement = placement;
    cache_.fieldCount = static_cast<std::int8_t>(fieldCount);
    std::memcpy(cache_.fields, fields, sizeof(cache_.fields));
    cache_.center = center;
    cache_.valid = true;
    return changed;
}

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

// Signs are dropped, so mirrored objects keep a positive radius: scale (2, 1, -3) with x and z
// asked for gives 3. With no axis chosen the result is 0.
float Collider::ScaleOf(bool x, bool y, bool z) const {
    const Vector3 s = glm::abs(transform().lossyScale());
    float m = 0.0f;
    if (x) m = std::max(m, s.x);
    if (y) m = std::max(m, s.y);
    if (z) m = std::max(m, s.z);
    return m;
}

}  // namespace hunt
