// A character that walks on the navigation mesh (monsters, robbers, hub visitors): it steers in
// the surface's Detour crowd towards its destination, keeps apart from other agents, and its
// object follows it every frame in the navigation step.
//
// Lifecycle: on enable it joins the enabled surface nearest to its position (within about two
// metres) and its object snaps onto the mesh; when none is near, or its surface is switched off,
// it is off the mesh and tries again each frame. Disabling it leaves the crowd and drops the path.
// Setting the object's position by hand while on the mesh moves the agent there (keeping its
// destination); Warp does the same but drops the path.
//
// Fields take effect at the next navigation step. Units: metres, seconds, degrees.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshInstance.h"

namespace hunt {

class NavSurface;
class Transform;

class NavAgent : public Component {
public:
    float speed = 3.5f;             ///< top speed, m/s
    float acceleration = 8.0f;      ///< m/s^2, also used to brake
    float angularSpeed = 120.0f;    ///< degrees per second the object turns towards its heading
    float stoppingDistance = 0.0f;  ///< stops this far (path length) before the destination
    float radius = 0.5f;            ///< metres, up to 2
    float height = 2.0f;            ///< metres
    int avoidancePriority = 50;     ///< 0 most important .. 99 gives way most
    int areaMask = -1;              ///< areas it may walk, bit (1 << area); -1 = all
    bool updatePosition = true;     ///< the object's position follows the agent
    bool updateRotation = true;     ///< the object turns towards where it walks
    bool isStopped = false;         ///< brakes and holds still, keeping its destination

    /// Walks to the mesh point nearest `target`. False (and a warning) when the agent is off the
    /// mesh, or when no mesh lies near the target. An unreachable target on the same surface is
    /// accepted: the agent walks as close as it can (pathStatus() is PathPartial).
    bool SetDestination(Vector3 target);
    /// The destination as placed on the mesh (meaningful while hasPath()).
    Vector3 destination() const { return destination_; }
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    /// Path length left to the destination (0 without one; straight-line while still planning).
    float remainingDistance() const;
    /// Actual velocity, m/s (zero off the mesh).
    Vector3 velocity() const;
    bool IsOnNavMesh() const;
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath();
    /// Moves the agent (and its object) to the mesh point nearest `position`, dropping its path.
    /// False when no enabled surface is near.
    bool Warp(Vector3 position);
    /// The next corners of the path it is walking (world space), at most `max`; returns how many.
    int PathCorners(Vector3* out, int max) const;
    /// The surface the agent walks on (null off the mesh).
    NavSurface* surface() const;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "NavAgent"; }

    // ---- called by NavigationSystem around each crowd update ----
    void PreStep();
    void PostStep(float dt);

private:
    bool Attached() const;
    NavMeshInstance* Mesh() const;
    NavAgentParams Params() const;
    bool TryAttach(Vector3 position);
    void Detach();
    void WriteTransform();
    void WriteTransform(const NavMeshInstance& mesh);
    void SetHold(bool hold);

    Ref<NavSurface> surface_;
    std::uint64_t generation_ = 0;
    int index_ = -1;
    NavAgentParams applied_;
    bool hasDestination_ = false;
    bool arrived_ = false;  // within stopping distance: held still until pushed away or re-routed
    bool holding_ = false;  // the crowd has been told to hold still
    Vector3 destination_{0.0f};
    Vector3 lastWritten_{0.0f};
    bool wrote_ = false;
    // The inputs of the last write: the parent, its placement stamp, the crowd position and the
    // local position it gave.
    const Transform* writtenParent_ = nullptr;
    std::uint64_t writtenAbove_ = 0;
    Vector3 writtenWorld_{0.0f};
    Vector3 writtenLocal_{0.0f};
    NavMeshPathStatus lastStatus_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace hunt
