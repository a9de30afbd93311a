// A flat-ended cylinder along the object's local up axis: trees, posts, wells, houses' round parts.
// Usually solid; it can be a trigger like any collider.
#pragma once

#include "engine/physics/Collider.h"

namespace hunt {

class CylinderCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres, >= 0, scaled by the larger of the object's x/z scale
    float height = 2.0f;  ///< metres, full height, scaled by the object's y scale

    ColliderShape WorldShape() const override {
        return ColliderShape::Cylinder(WorldCenter(), transform().rotation(), radius * ScaleOf(true, false, true),
                                       height * 0.5f * ScaleOf(false, true, false));
    }
    const char* TypeName() const override { return "CylinderCollider"; }

protected:
    int ShapeFields(float* out) const override {
        out[0] = radius;
        out[1] = height;
        return 2;
    }
};

}  // namespace hunt
