// A capsule collider (a cylinder with round ends) along one of the object's local axes; `height`
// is the full length including both ends, as for characters standing upright.
#pragma once

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"

namespace hunt {

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    float radius = 0.5f;  ///< metres, >= 0
    float height = 2.0f;  ///< metres end to end; below 2 * radius it is a sphere
    Direction direction = Direction::Y;

    ColliderShape WorldShape() const override {
        const bool alongX = direction == Direction::X, alongY = direction == Direction::Y;
        const bool alongZ = direction == Direction::Z;
        const float r = radius * ScaleOf(!alongX, !alongY, !alongZ);
        const float h = height * ScaleOf(alongX, alongY, alongZ);
        Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};  // capsule shapes run along local up
        if (alongX) turn = AngleAxis(90.0f, Vector3(0, 0, 1));
        if (alongZ) turn = AngleAxis(90.0f, Vector3(1, 0, 0));
        return ColliderShape::Capsule(WorldCenter(), transform().rotation() * turn, r, std::max(h * 0.5f - r, 0.0f));
    }
    const char* TypeName() const override { return "CapsuleCollider"; }

protected:
    int ShapeFields(float* out) const override {
        out[0] = radius;
        out[1] = height;
        out[2] = static_cast<float>(direction);
        return 3;
    }
};

}  // namespace hunt
