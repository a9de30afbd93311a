// A box collider oriented with its object; `size` is the full extent in local axes, scaled by the
// object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace hunt {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};  ///< metres along local x, y, z; each >= 0

    ColliderShape WorldShape() const override {
        return ColliderShape::Box(WorldCenter(), transform().rotation(), size * 0.5f * transform().lossyScale());
    }
    const char* TypeName() const override { return "BoxCollider"; }

protected:
    int ShapeFields(float* out) const override {
        out[0] = size.x;
        out[1] = size.y;
        out[2] = size.z;
        return 3;
    }
};

}  // namespace hunt
