// A navigation mesh in the scene: a location's or the hub's walkable ground, built with Recast
// from `description` (or taken from the template cache) and placed at the object's position.
//
// Lifecycle: set `description` before the object wakes (or call Build()); OnEnable builds it if
// it is not built yet and makes it answer queries; OnDisable switches it off: it answers no query
// and its agents are off the mesh until it is enabled again (they rejoin by themselves). The
// object's rotation and scale are ignored: meshes are laid out in the description's own axes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshDescription.h"
#include "engine/nav/NavMeshInstance.h"

namespace hunt {

class NavMeshTemplate;

class NavSurface : public Component {
public:
    NavMeshDescription description;

    /// Builds from `description` through the template cache (a template built before costs no
    /// Recast work). Returns false and logs an error naming the template when it cannot be built.
    /// A rebuild drops the old mesh: its agents rejoin and obstacles carve the new one.
    bool Build();
    /// Uses an already built template.
    bool BuildFrom(std::shared_ptr<const NavMeshTemplate> source);

    bool IsBuilt() const { return instance_ != nullptr; }
    /// Built and enabled: this surface answers queries.
    bool IsAvailable() const { return instance_ != nullptr && isActiveAndEnabled(); }
    /// The live mesh, or null when not built. Queries through it work even while switched off.
    NavMeshInstance* instance() const { return instance_.get(); }

    /// Changes whenever the surface drops its agents (switched off, rebuilt, destroyed).
    std::uint64_t generation() const { return generation_; }
    /// Changes whenever the mesh itself is replaced (rebuilt), which drops its obstacles.
    std::uint64_t buildSerial() const { return buildSerial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "NavSurface"; }

private:
    std::unique_ptr<NavMeshInstance> instance_;
    std::uint64_t generation_ = 0;
    std::uint64_t buildSerial_ = 0;
};

}  // namespace hunt
