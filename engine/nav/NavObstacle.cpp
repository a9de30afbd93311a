/*
 * Keeps a moving footprint cut out of the navigation meshes beneath it. Sync compares the current
 * world shape with the last carved one, drops stale carves, and scans the surfaces again only
 * after a move or a change of the global surface epoch. Each carve remembers its surface, that
 * surface's build serial and the obstacle handle, which together tell whether it still applies.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace hunt {

namespace {

// Compared with the last carved shape, not the last frame's, so slow drift adds up until it passes
// the threshold.
bool SameShape(const NavShape& a, const NavShape& b, float threshold) {
    return a.kind == b.kind && Distance(a.center, b.center) <= threshold && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && std::fabs(a.yRotation - b.yRotation) < 0.5f;
}

// Radius of a circle around the footprint at any yaw: a 3 by 4 box gives 2.5.
float Reach(const NavShape& s) {
    return s.kind == NavShape::Kind::Cylinder ? s.radius : 0.5f * Magnitude(Vector2(s.size.x, s.size.z));
}

}  // namespace

NavShape NavObstacle::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    const Vector3 mid = t.TransformPoint(center);
    if (shape == Shape::Box) return NavShape::Box(mid, size * scale, t.eulerAngles().y);
    return NavShape::Cylinder(mid, radius * std::max(scale.x, scale.z), height * scale.y);
}

void NavObstacle::OnEnable() {
    scene().GetSystem<NavigationSystem>().Add(*this);
    epoch_ = 0;
    Sync();
}

void NavObstacle::OnDisable() {
    Uncarve();
    if (NavigationSystem* system = scene().FindSystem<NavigationSystem>()) system->Remove(*this);
}

void NavObstacle::Uncarve() {
    for (const Carve& c : carves_) {
        NavSurface* s = c.surface.get();
        // A handle means something only to the mesh that issued it; after a rebuild it could name
        // another obstacle.
        if (s != nullptr && s->buildSerial() == c.serial && s->instance() != nullptr) {
            s->instance()->RemoveObstacle(c.handle);
        }
    }
    carves_.clear();
}

void NavObstacle::Sync() {
    const NavShape now = WorldShape();
    if (!SameShape(now, carved_, moveThreshold)) {
        Uncarve();  // carve again where it is now, over whichever surfaces lie there
        epoch_ = 0;
    }
    // Carves in surfaces that were rebuilt or destroyed went with their old mesh.
    std::erase_if(carves_, [](const Carve& c) { return !c.surface || c.surface->buildSerial() != c.serial; });
    if (epoch_ == NavMesh::surfaceEpoch()) return;
    epoch_ = NavMesh::surfaceEpoch();
    carved_ = now;
    for (NavSurface* s : NavMesh::surfaces()) {
        NavMeshInstance* mesh = s->instance();
        if (mesh == nullptr || !mesh->Covers(now.center, Reach(now))) continue;
        const bool already = std::any_of(carves_.begin(), carves_.end(), [&](const Carve& c) {
            return c.surface.get() == s && c.serial == s->buildSerial();
        });
        if (already) continue;
        // Handle 0 means nothing was carved, so no entry is kept.
        if (const unsigned int handle = mesh->AddObstacle(now); handle != 0) {
            carves_.push_back({Ref<NavSurface>(s), s->buildSerial(), handle});
        }
    }
}

}  // namespace hunt
