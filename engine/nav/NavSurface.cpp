/*
 * Owns a scene object's live navigation mesh and controls when it answers queries. Build fetches a
 * shared template and BuildFrom instantiates it at the object's position. The two counters tell
 * agents and obstacles that their links are stale, so they must advance whenever agents are
 * dropped or the mesh is replaced.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshTemplate.h"
#include "engine/nav/NavigationSystem.h"

namespace hunt {

bool NavSurface::Build() {
    std::string error;
    auto source = NavMeshTemplate::Get(description, &error);
    if (!source) {
        Debug::LogError("NavSurface on '" + name() + "' could not be built: " + error);
        return false;
    }
    return BuildFrom(std::move(source));
}

bool NavSurface::BuildFrom(std::shared_ptr<const NavMeshTemplate> source) {
    if (!source) return false;
    // Agents must leave before the old mesh is destroyed below.
    if (instance_) instance_->RemoveAllAgents();
    auto built = std::make_unique<NavMeshInstance>(std::move(source), transform().position());
    ++generation_;
    ++buildSerial_;
    if (!built->IsValid()) {
        Debug::LogError("NavSurface on '" + name() + "': out of memory setting up the navigation mesh");
        instance_.reset();
        NavMesh::Touch();
        return false;
    }
    instance_ = std::move(built);
    NavMesh::Touch();
    return true;
}

void NavSurface::OnEnable() {
    if (!instance_) Build();
    // The object may have moved since the mesh was built.
    if (instance_) instance_->SetOrigin(transform().position());
    scene().GetSystem<NavigationSystem>().Add(*this);
    NavMesh::Register(*this);
}

void NavSurface::OnDisable() {
    // Unregistered first, so queries stop finding the surface before its agents go.
    NavMesh::Unregister(*this);
    if (NavigationSystem* system = scene().FindSystem<NavigationSystem>()) system->Remove(*this);
    if (instance_) instance_->RemoveAllAgents();
    ++generation_;
}

void NavSurface::OnDestroy() {
    instance_.reset();
    ++generation_;
    ++buildSerial_;
}

}  // namespace hunt
