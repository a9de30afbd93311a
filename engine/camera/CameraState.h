// What a camera shot is: a position, a rotation and a lens. Virtual cameras produce one each
// frame, the brain blends two of them and writes the result into the real camera.
#pragma once

#include "engine/math/Types.h"

namespace hunt {

struct LensSettings {
    /// Half the visible height in metres (orthographic cameras). > 0.
    float orthographicSize = 8.0f;
    /// Vertical field of view in degrees (perspective cameras).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;

    /// From `a` (t = 0) to `b` (t = 1): position and lens linearly, rotation along the shorter arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace hunt
