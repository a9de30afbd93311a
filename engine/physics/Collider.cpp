#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace hunt {

void Collider::OnEnable() { scene().GetSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::SetStatic(bool isStatic) {
    if (isStatic == static_) return;
    static_ = isStatic;
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->StaticChanged(*this);
}

bool Collider::InputsUnchanged(const float* fields, int fieldCount) const {
    // Bit for bit: equal inputs give an equal shape, and nothing else does the caller any good.
    if (!cache_.valid || fieldCount != cache_.fieldCount || !SameBits(center, cache_.center)) return false;
    if (std::memcmp(fields, cache_.fields, sizeof(cache_.fields)) != 0)
        return false;  // NOLINT(bugprone-suspicious-memory-comparison)
    const Transform* t = &transform();
    for (int i = 0; i < cache_.depth; ++i) {
        const LocalValues& was = cache_.locals[i];
        if (t != cache_.chain[i] || !SameBits(t->localPosition, was.position) ||
            !SameBits(t->localRotation, was.rotation) || !SameBits(t->localScale, was.scale)) {
            return false;
        }
        t = t->parent();
    }
    return t == nullptr;
}

bool Collider::Refresh() const {
    if (frozen_) return false;  // static: promised to stay as the world last found it
    float fields[kMaxShapeFields] = {};  // all of it is compared, so the unused part is zero
    const int fieldCount = ShapeFields(fields);
    if (fieldCount >= 0 && InputsUnchanged(fields, fieldCount)) return false;
    const ColliderShape shape = WorldShape();
    const Bounds bounds = shape.WorldBounds();
    const bool changed = !SameShape(shape, cache_.shape) || !SameBits(bounds, cache_.bounds);
    if (changed) ++cache_.serial;
    cache_.shape = shape;
    cache_.bounds = bounds;
    cache_.valid = false;
    if (fieldCount < 0) return changed;
    int depth = 0;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (depth == ShapeCache::kMaxDepth) return changed;
        cache_.chain[depth] = t;
        cache_.locals[depth] = {t->localPosition, t->localRotation, t->localScale};
        ++depth;
    }
    cache_.depth = static_cast<std::int8_t>(depth);
    cache_.fieldCount = static_cast<std::int8_t>(fieldCount);
    std::memcpy(cache_.fields, fields, sizeof(cache_.fields));
    cache_.center = center;
    cache_.valid = true;
    return changed;
}

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

float Collider::ScaleOf(bool x, bool y, bool z) const {
    const Vector3 s = glm::abs(transform().lossyScale());
    float m = 0.0f;
    if (x) m = std::max(m, s.x);
    if (y) m = std::max(m, s.y);
    if (z) m = std::max(m, s.z);
    return m;
}

}  // namespace hunt
