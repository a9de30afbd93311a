// One live navigation mesh placed in the world: a Detour mesh, its tile cache (for carving
// obstacles), a query object and a crowd. This is the scene-free core that NavSurface wraps; tests
// and benchmarks drive it directly.
//
// Lifecycle: created from a shared NavMeshTemplate at a world origin; every public position is in
// world space and converted to the template's local frame inside. Each instance owns its own mesh
// and tile cache because obstacles carve per instance; the baked tiles are copied from the
// template, so creating an instance costs no Recast work. Not copyable.
//
// Obstacles are applied lazily: adding or removing one only queues it, and the next query or crowd
// step brings the mesh up to date first, so a query right after a change already sees it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/nav/NavMeshDescription.h"
#include "engine/nav/NavMeshHit.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtCrowd;
struct dtCrowdAgent;

namespace hunt {

class NavMeshTemplate;

/// What the crowd needs to know about one agent. Units: metres, metres per second (squared).
struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    int avoidancePriority = 50;  ///< 0 (most important) .. 99 (yields most)
    int areaMask = -1;           ///< areas the agent may walk on, bit (1 << area); -1 = all

    bool operator==(const NavAgentParams&) const = default;
};

class NavMeshInstance {
public:
    NavMeshInstance(std::shared_ptr<const NavMeshTemplate> source, Vector3 origin);
    ~NavMeshInstance();
    NavMeshInstance(const NavMeshInstance&) = delete;
    NavMeshInstance& operator=(const NavMeshInstance&) = delete;

    /// False when Detour could not be set up (out of memory); such an instance answers nothing.
    bool IsValid() const { return valid_; }
    const NavMeshTemplate& source() const { return *source_; }
    const std::shared_ptr<const NavMeshTemplate>& sharedSource() const { return source_; }

    /// World position of the template's local origin. Moving it moves the mesh and its agents.
    Vector3 origin() const { return origin_; }
    void SetOrigin(Vector3 origin) { origin_ = origin; }

    /// True when the point's horizontal position lies within the ground bounds widened by `margin`.
    bool Covers(Vector3 worldPoint, float margin) const;

    // --- Queries (world space) ---------------------------------------------------------------

    /// The nearest point on the mesh within `maxDistance` metres whose area is in `areaMask`.
    std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask);
    /// Corner points from start to end, both on the mesh. False (and `corners` empty) when either
    /// end is off the mesh or the end cannot be reached; a path stopping short of it counts as none.
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners);
    /// How far a path endpoint may lie from the mesh and still count as on it (metres, horizontal).
    float EndpointSnapDistance() const;

    // --- Carving obstacles ---------------------------------------------------------------------

    /// Starts carving `worldShape` (grown by the agent radius, since the tile cache stamps after
    /// erosion). Returns 0 when the surface has no room for another obstacle.
    unsigned int AddObstacle(const NavShape& worldShape);
    void RemoveObstacle(unsigned int handle);
    /// Rebuilds the tiles touched by queued obstacle changes. Queries and Step() call it.
    void ApplyObstacles();
    int ObstacleCount() const { return obstacleCount_; }

    // --- Crowd -------------------------------------------------------------------------------

    /// Adds an agent at the mesh point nearest to `worldPosition` (within a couple of metres).
    /// Returns the crowd index, or -1 when no mesh is near or the crowd is full.
    int AddAgent(Vector3 worldPosition, const NavAgentParams& params);
    void RemoveAgent(int index);
    void RemoveAllAgents();
    void SetAgentParams(int index, const NavAgentParams& params);
    /// Asks the crowd to walk to the mesh point nearest `worldTarget`; false if none is near.
    bool SetAgentTarget(int index, Vector3 worldTarget);
    /// Clears the agent's target; it brakes to a stop.
    void ClearAgentTarget(int index);
    /// Keeps the target but asks for zero velocity (an agent told to stop where it is).
    void HoldAgent(int index);
    Vector3 AgentPosition(int index) const;
    Vector3 AgentVelocity(int index) const;
    /// World target the crowd is steering to (the destination snapped onto the mesh).
    Vector3 AgentTarget(int index) const;
    /// Path length left to the agent's target, metres (straight-line past the corners it knows).
    float AgentRemainingDistance(int index) const;
    bool AgentPathPending(int index) const;
    NavMeshPathStatus AgentPathStatus(int index) const;
    bool AgentOnMesh(int index) const;
    /// The next few corners of the agent's path (world space), at most `max`; returns how many.
    int AgentCorners(int index, Vector3* out, int max) const;
    int AgentCount() const;

    /// Advances the crowd by `dt` seconds (obstacle changes are applied first).
    void Step(float dt);

    // --- Debug ---------------------------------------------------------------------------------

    /// Calls `visit(points, count, area)` for every mesh polygon, points in world space.
    void ForEachPolygon(const std::function<void(const Vector3*, int, int)>& visit) const;

private:
    Vector3 ToLocal(Vector3 world) const { return world - origin_; }
    Vector3 ToWorld(Vector3 local) const { return local + origin_; }
    int FilterFor(int areaMask);
    const dtCrowdAgent* Agent(int index) const;
    static void SkipIdleAvoidance(dtCrowdAgent& agent);

    std::shared_ptr<const NavMeshTemplate> source_;
    Vector3 origin_;
    dtNavMesh* navMesh_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    bool valid_ = false;
    bool obstaclesPending_ = false;
    int obstacleCount_ = 0;
    std::vector<int> activeIndices_;  // crowd indices of the agents in it now, so a step need not scan every slot
    std::vector<int> filterMasks_;    // crowd query filter slot -> area mask
};

}  // namespace hunt
