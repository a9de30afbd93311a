// The navigation queries game code calls without holding a surface: paths and nearest points over
// every enabled NavSurface, wherever in the world it lies (the hub at the origin and a hunting
// location far away can both be live).
//
// Lifecycle: static. NavSurface registers itself while enabled and leaves on disable, so the
// registry never outlives a surface and a torn-down scene leaves it empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/nav/NavMeshHit.h"

namespace hunt {

class NavSurface;
struct DebugDraw;

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    /// Corner points from `from` to `to` on the surface nearest to `from`; empty when there is no
    /// path (an end off the mesh, another surface, or a path that stops short of `to`).
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to, int areaMask);
    /// The same into a caller's buffer (no allocation once it has grown); returns !corners.empty().
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners);
    /// The nearest mesh point within `maxDistance` metres over every enabled surface.
    static std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask);

    /// The enabled surface with mesh nearest to `point` within `maxDistance`, or null.
    static NavSurface* FindSurface(Vector3 point, float maxDistance, int areaMask);
    static const std::vector<NavSurface*>& surfaces();
    /// Changes whenever a surface is enabled, disabled or rebuilt (obstacles re-check their surfaces).
    static std::uint64_t surfaceEpoch();

    /// Path corners as a polyline with a dot at each corner.
    static void DrawPath(DebugDraw& draw, const std::vector<Vector3>& corners, Color color);

private:
    friend class NavSurface;
    static void Register(NavSurface& surface);
    static void Unregister(NavSurface& surface);
    static void Touch();
};

}  // namespace hunt
