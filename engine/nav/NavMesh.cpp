/*
 * Keeps the list of registered surfaces and answers point and path queries by asking the mesh of
 * each one. Queries pass over surfaces without a mesh instance and pick the one whose sampled
 * point is closest. The list and the change counter are shared by the whole process and have no
 * locking here, and the list holds plain pointers, so a surface must be unregistered before it is
 * destroyed.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>

#include "engine/nav/NavSurface.h"
#include "engine/physics/DebugDraw.h"

namespace hunt {

namespace {

// Being local to the function, the list is built on first use, whatever order other static objects
// start in.
std::vector<NavSurface*>& Registry() {
    static std::vector<NavSurface*> surfaces;
    return surfaces;
}

std::uint64_t g_epoch = 1;

}  // namespace

// Registering twice keeps a single entry but still advances the epoch.
void NavMesh::Register(NavSurface& surface) {
    if (std::find(Registry().begin(), Registry().end(), &surface) == Registry().end()) Registry().push_back(&surface);
    Touch();
}

void NavMesh::Unregister(NavSurface& surface) {
    std::erase(Registry(), &surface);
    Touch();
}

void NavMesh::Touch() { ++g_epoch; }

const std::vector<NavSurface*>& NavMesh::surfaces() { return Registry(); }

std::uint64_t NavMesh::surfaceEpoch() { return g_epoch; }

// A returned surface had a mesh instance during the search, which NavAgent relies on when it uses
// the instance unchecked. Covers rules out meshes before the sampling query, and on equal
// distances the earlier registered surface wins.
NavSurface* NavMesh::FindSurface(Vector3 point, float maxDistance, int areaMask) {
    NavSurface* best = nullptr;
    float bestDistance = 0.0f;
    for (NavSurface* surface : Registry()) {
        NavMeshInstance* mesh = surface->instance();
        if (mesh == nullptr || !mesh->Covers(point, maxDistance)) continue;
        const auto hit = mesh->SamplePosition(point, maxDistance, areaMask);
        if (hit && (best == nullptr || hit->distance < bestDistance)) {
            best = surface;
            bestDistance = hit->distance;
        }
    }
    return best;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    std::optional<NavMeshHit> best;
    for (NavSurface* surface : Registry()) {
        NavMeshInstance* mesh = surface->instance();
        if (mesh == nullptr || !mesh->Covers(point, maxDistance)) continue;
        const auto hit = mesh->SamplePosition(point, maxDistance, areaMask);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners) {
    // Cleared before the search, so corners from an earlier call do not survive when no surface is
    // found.
    corners.clear();
    // The path runs on the surface under its start; a goal on another surface is unreachable.
    NavSurface* best = nullptr;
    float bestDistance = 0.0f;
    for (NavSurface* surface : Registry()) {
        NavMeshInstance* mesh = surface->instance();
        if (mesh == nullptr) continue;
        // The reach comes from each mesh in turn, so one surface may accept a start that another,
        // equally far away, rejects.
        const float snap = mesh->EndpointSnapDistance();
        if (!mesh->Covers(from, snap)) continue;
        const auto hit = mesh->SamplePosition(from, snap, areaMask);
        if (hit && (best == nullptr || hit->distance < bestDistance)) {
            best = surface;
            bestDistance = hit->distance;
        }
    }
    if (best == nullptr) return false;
    return best->instance()->CalculatePath(from, to, areaMask, corners);
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask) {
    std::vector<Vector3> corners;
    // The success flag is dropped here; callers who need it should use the other overload.
    CalculatePath(from, to, areaMask, corners);
    return corners;
}

void NavMesh::DrawPath(DebugDraw& draw, const std::vector<Vector3>& corners, Color color) {
    draw.AddPolyline(corners, color);
    for (const Vector3& c : corners) draw.AddCircle(c, 0.1f, color);
}

}  // namespace hunt
