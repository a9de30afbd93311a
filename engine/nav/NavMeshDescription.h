// What a navigation mesh is built from: ground rectangles, solid shapes that cut holes into it, and
// regions that carry an area id. Plain data, filled from a location's content (or by tests) and
// handed to NavMeshTemplate::Build.
//
// Every position here is local to the surface: a surface placed at world position P walks on its
// ground at P + local. Ground lies at height 0 (the game's world has no slopes or floors), so only
// the horizontal footprint of solids and regions matters; their height only decides whether they
// stand in an agent's way at all.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace hunt {

/// An upright box or cylinder. Used for solids, area regions and carving obstacles.
struct NavShape {
    enum class Kind { Box, Cylinder };

    Kind kind = Kind::Box;
    Vector3 center{0.0f};    ///< metres, middle of the shape
    Vector3 size{1.0f};      ///< box only: full extents in metres (x, y, z), each > 0
    float yRotation = 0.0f;  ///< box only: degrees around +Y
    float radius = 0.5f;     ///< cylinder only: metres, > 0
    float height = 2.0f;     ///< cylinder only: metres, > 0

    static NavShape Box(Vector3 center, Vector3 size, float yRotationDegrees = 0.0f) {
        NavShape s;
        s.kind = Kind::Box;
        s.center = center;
        s.size = size;
        s.yRotation = yRotationDegrees;
        return s;
    }
    static NavShape Cylinder(Vector3 center, float radius, float height) {
        NavShape s;
        s.kind = Kind::Cylinder;
        s.center = center;
        s.radius = radius;
        s.height = height;
        return s;
    }

    float Bottom() const { return center.y - 0.5f * (kind == Kind::Box ? size.y : height); }
    float Top() const { return center.y + 0.5f * (kind == Kind::Box ? size.y : height); }
};

/// A walkable rectangle at the given height (0 for the game's ground), axis aligned.
struct NavGround {
    Vector3 center{0.0f};  ///< metres
    Vector2 size{10.0f};   ///< metres along x and z, each > 0
};

/// Marks the ground inside `shape` with `area` (0..15). Later regions win where they overlap.
struct NavArea {
    int area = 0;
    NavShape shape;
};

/// Resolution and agent size the mesh is built for. The defaults suit the game's characters.
struct NavBuildSettings {
    float agentRadius = 0.5f;    ///< metres kept clear of walls, solids and carving obstacles
    float agentHeight = 2.0f;    ///< metres; solids higher than this above the ground don't block
    float agentMaxClimb = 0.4f;  ///< metres
    float cellSize = 0.2f;       ///< metres; horizontal voxel size (smaller: finer mesh, slower build)
    float cellHeight = 0.2f;     ///< metres
    int tileSize = 64;           ///< cells per tile side, 16..240
    int maxObstacles = 256;      ///< carving obstacles alive at once per surface
    int maxAgents = 128;         ///< crowd agents per surface
};

struct NavMeshDescription {
    /// Cache key: surfaces built from the same template name share one build. Empty: never cached.
    std::string templateName;
    std::vector<NavGround> grounds;
    std::vector<NavShape> solids;
    std::vector<NavArea> areas;
    NavBuildSettings settings;
};

}  // namespace hunt
