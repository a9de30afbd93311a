/*
 * Mixes two shots field by field for the brain's blends; t is passed on as given, so the caller
 * keeps it in range.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace hunt {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    // The hunt:: prefix is needed because a plain Lerp here would find this member function first.
    out.position = hunt::Lerp(a.position, b.position, t);
    out.rotation = hunt::Slerp(a.rotation, b.rotation, t);
    out.lens.orthographicSize = hunt::Lerp(a.lens.orthographicSize, b.lens.orthographicSize, t);
    out.lens.fieldOfView = hunt::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
    out.lens.nearClipPlane = hunt::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    out.lens.farClipPlane = hunt::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
    return out;
}

}  // namespace hunt
