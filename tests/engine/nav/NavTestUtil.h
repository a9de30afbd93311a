// Small helpers shared by the navigation tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavMeshDescription.h"

namespace hunt::navtest {

/// A flat ground of width x depth metres centred on the origin.
inline NavMeshDescription Ground(float width, float depth) {
    NavMeshDescription d;
    d.grounds.push_back({Vector3(0.0f), Vector2(width, depth)});
    return d;
}

/// Smallest horizontal distance from the polyline to an axis-aligned rectangle (negative inside),
/// sampled every 2 cm along the path.
inline float MinDistanceToRect(const std::vector<Vector3>& path, Vector2 center, Vector2 half) {
    float best = 1e30f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 a = path[i - 1], b = path[i];
        const int samples = std::max(1, static_cast<int>(glm::distance(a, b) / 0.02f));
        for (int k = 0; k <= samples; ++k) {
            const Vector3 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(samples));
            const Vector2 d = glm::abs(Vector2(p.x, p.z) - center) - half;
            const float outside = glm::length(glm::max(d, Vector2(0.0f)));
            const float inside = std::min(std::max(d.x, d.y), 0.0f);
            best = std::min(best, outside + inside);
        }
    }
    return best;
}

}  // namespace hunt::navtest
