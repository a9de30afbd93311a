// A ball-shaped collider; the game's triggers (the hero's senses, track points, zones) are mostly
// spheres. The radius scales with the largest axis of the object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace hunt {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres, >= 0; a change counts from the next physics step

    ColliderShape WorldShape() const override {
        return ColliderShape::Sphere(WorldCenter(), radius * ScaleOf(true, true, true));
    }
    const char* TypeName() const override { return "SphereCollider"; }

protected:
    int ShapeFields(float* out) const override {
        out[0] = radius;
        return 1;
    }
};

}  // namespace hunt
