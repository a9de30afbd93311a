// One zone of a hunting location: a square around its node in which the build draws the point
// for one use (the hero's arrival, the point of interest, the monster) or a robber camp.
//
// Lifecycle: a component on a node of the Level; `surface` is the location's enemy surface,
// queried directly so a draw works while the surface is switched off during the build.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshHit.h"

namespace hunt {

class NavSurface;

class LevelZone : public Component {
public:
    enum class Type { None = 0, Hero = 1, InterestPoint = 2, Monster = 3 };

    /// Draws before the zone gives up on random points and takes its centre on the mesh.
    static constexpr int kMaxDraws = 32;

    bool IsBusy = false;
    Type ZoneType = Type::None;
    /// Metres: half the side of the square the points are drawn in.
    float ZoneRange = 5.0f;
    /// Metres a drawn point may be moved to reach the mesh.
    float randomPointRadius = 5.0f;
    /// The point of the zone's use; the origin while the zone is free.
    Vector3 RandomPoint{0.0f};
    Ref<NavSurface> surface;

    // ---- scratch of the last draw ----
    Vector3 randomDirection{0.0f};
    Vector3 finalPosition{0.0f};
    NavMeshHit hit;

    void SetBusy(bool _busy, Type _type);
    /// A random point of the zone on the mesh, at height 0.
    Vector3 GetRandomPoint();

    const char* TypeName() const override { return "LevelZone"; }

private:
    bool Sample(const Vector3& point, float maxDistance);
};

}  // namespace hunt
