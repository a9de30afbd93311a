// Something that stands on the mesh for a while and must be walked around (a point of interest, a
// cart, a campfire): while enabled it carves its footprint, grown by the agent radius, out of every
// enabled surface under it, so agents and path queries go around it; disabling it restores the
// mesh.
//
// Lifecycle: carves on enable (a path query right after already sees it), uncarves on disable or
// destruction. If it moves more than `moveThreshold`, or a surface under it is enabled or rebuilt,
// the navigation step carves it again. Rotation counts only around the vertical axis.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshDescription.h"

namespace hunt {

class NavSurface;

class NavObstacle : public Component {
public:
    enum class Shape { Cylinder, Box };

    Shape shape = Shape::Cylinder;
    Vector3 center{0.0f};        ///< local offset of the shape's middle, metres
    Vector3 size{1.0f};          ///< box: full local extents, metres
    float radius = 0.5f;         ///< cylinder: metres
    float height = 2.0f;         ///< cylinder: metres
    float moveThreshold = 0.1f;  ///< metres it may drift before it is carved again

    /// The footprint as carved now, in world space.
    NavShape WorldShape() const;
    /// Carving at least one surface.
    bool IsCarving() const { return !carves_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "NavObstacle"; }

    /// Re-carves after a move or a surface change. Called by NavigationSystem each frame.
    void Sync();

private:
    struct Carve {
        Ref<NavSurface> surface;
        std::uint64_t serial;
        unsigned int handle;
    };
    void Uncarve();

    std::vector<Carve> carves_;
    NavShape carved_;
    std::uint64_t epoch_ = 0;
};

}  // namespace hunt
