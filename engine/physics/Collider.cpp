#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace hunt {

void Collider::OnEnable() { scene().GetSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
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
