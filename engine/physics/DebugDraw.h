// A frame's worth of debug shapes in world space (lines, flat circles, filled convex polygons) that
// physics and navigation fill in and the renderer draws over the scene when asked to.
//
// Lifecycle: owned by whoever draws (the renderer keeps one and clears it every frame); producers
// only append: PhysicsWorld::DrawDebug (colliders and triggers), NavigationSystem::DrawDebug (mesh
// polygons, agents and their paths) and NavMesh::DrawPath. Plain data, so tests can read it too.
#pragma once

#include <vector>

#include "engine/math/Types.h"

namespace hunt {

struct DebugDraw {
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    /// A circle lying flat (in the ground plane) around `center`.
    struct Circle {
        Vector3 center;
        float radius;
        Color color;
    };
    /// A filled convex polygon, points in order around it.
    struct Polygon {
        std::vector<Vector3> points;
        Color color;
    };

    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Polygon> polygons;

    void Clear() {
        lines.clear();
        circles.clear();
        polygons.clear();
    }
    void AddLine(Vector3 from, Vector3 to, Color color) { lines.push_back({from, to, color}); }
    void AddCircle(Vector3 center, float radius, Color color) { circles.push_back({center, radius, color}); }
    void AddPolygon(std::vector<Vector3> points, Color color) { polygons.push_back({std::move(points), color}); }
    /// Consecutive points joined by lines.
    void AddPolyline(const std::vector<Vector3>& points, Color color) {
        for (size_t i = 1; i < points.size(); ++i) AddLine(points[i - 1], points[i], color);
    }
    /// The twelve edges of an oriented box.
    void AddBox(Vector3 center, Quaternion rotation, Vector3 halfExtents, Color color) {
        Vector3 c[8];
        for (int i = 0; i < 8; ++i) {
            const Vector3 local((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                                (i & 4) ? halfExtents.z : -halfExtents.z);
            c[i] = center + rotation * local;
        }
        static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& e : kEdges) AddLine(c[e[0]], c[e[1]], color);
    }
};

}  // namespace hunt
