// Result of a point query on the navigation mesh (NavMesh::SamplePosition and friends).
#pragma once

#include "engine/math/Types.h"

namespace hunt {

struct NavMeshHit {
    Vector3 position{0.0f};  ///< world position on the mesh, metres
    float distance = 0.0f;   ///< metres from the queried point to `position`
    int mask = 0;            ///< area bit (1 << area) of the polygon that was hit
};

/// How far a path request got (NavAgent::pathStatus).
enum class NavMeshPathStatus {
    PathComplete,  ///< reaches the destination
    PathPartial,   ///< ends at the reachable point nearest to the destination
    PathInvalid,   ///< no path (no destination, or the destination is off every mesh)
};

}  // namespace hunt
