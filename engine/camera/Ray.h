// A half-line in world space: where a screen point looks into the scene (Camera::ScreenPointToRay).
#pragma once

#include "engine/math/Types.h"

namespace hunt {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  ///< unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// Distance along the ray to the horizontal plane at `height` (the ground is height 0), or a
    /// negative value when the ray runs parallel to it or away from it.
    float DistanceToHeight(float height = 0.0f) const {
        if (direction.y > -1e-6f && direction.y < 1e-6f) return -1.0f;
        return (height - origin.y) / direction.y;
    }
};

}  // namespace hunt
