/*
 * Keeps lists of the scene's surfaces, agents and obstacles and, once per navigation step, drives
 * them in a fixed order. Mesh origins are set first, then obstacles sync, then agents get a call
 * on either side of the mesh steps. The lists hold bare pointers that the components add and
 * remove themselves; nothing here owns or deletes them. Debug drawing walks the same lists and
 * changes none of them.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/DebugDraw.h"

namespace hunt {

namespace {

// Compares addresses, so adding a component twice keeps one entry and it is stepped once per
// frame.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

Color AreaColor(int area) {
    static const Color palette[] = {{0.3f, 0.6f, 0.9f, 0.35f}, {0.9f, 0.6f, 0.2f, 0.35f}, {0.4f, 0.8f, 0.3f, 0.35f},
                                    {0.8f, 0.3f, 0.6f, 0.35f}, {0.9f, 0.9f, 0.3f, 0.35f}, {0.5f, 0.4f, 0.9f, 0.35f}};
    // Areas past the palette wrap around: area 7 gives 7 % 6 = 1, the second colour.
    return palette[static_cast<size_t>(area) % (sizeof(palette) / sizeof(palette[0]))];
}

}  // namespace

void NavigationSystem::Add(NavSurface& surface) { AddOnce(surfaces_, surface); }
void NavigationSystem::Remove(NavSurface& surface) { std::erase(surfaces_, &surface); }
void NavigationSystem::Add(NavAgent& agent) { AddOnce(agents_, agent); }
void NavigationSystem::Remove(NavAgent& agent) { std::erase(agents_, &agent); }
void NavigationSystem::Add(NavObstacle& obstacle) { AddOnce(obstacles_, obstacle); }
void NavigationSystem::Remove(NavObstacle& obstacle) { std::erase(obstacles_, &obstacle); }

// The loops run over the live vectors, so nothing called from here may add to or remove from the
// list being walked.
void NavigationSystem::Step(FrameStep step) {
    if (step != FrameStep::Navigation) return;
    const float dt = Time::deltaTime;
    for (NavSurface* s : surfaces_) {
        if (NavMeshInstance* mesh = s->instance()) mesh->SetOrigin(s->transform().position());
    }
    for (NavObstacle* o : obstacles_) o->Sync();
    for (NavAgent* a : agents_) a->PreStep();
    for (NavSurface* s : surfaces_) {
        if (NavMeshInstance* mesh = s->instance()) mesh->Step(dt);
    }
    // Runs after every mesh has stepped, so an agent's PostStep can rely on this frame's result.
    for (NavAgent* a : agents_) a->PostStep(dt);
}

void NavigationSystem::DrawDebug(DebugDraw& draw) const {
    for (const NavSurface* s : surfaces_) {
        if (const NavMeshInstance* mesh = s->instance()) {
            mesh->ForEachPolygon([&](const Vector3* points, int count, int area) {
                draw.AddPolygon(std::vector<Vector3>(points, points + count), AreaColor(area));
            });
        }
    }
    const Color obstacleColor(0.9f, 0.3f, 0.2f, 1.0f);
    for (const NavObstacle* o : obstacles_) {
        const NavShape s = o->WorldShape();
        if (s.kind == NavShape::Kind::Cylinder) {
            draw.AddCircle(s.center, s.radius, obstacleColor);
        } else {
            // yRotation is in degrees and size is a full extent: a size of (4, 2, 6) is passed as
            // (2, 1, 3).
            draw.AddBox(s.center, glm::angleAxis(glm::radians(s.yRotation), Vector3(0, 1, 0)), s.size * 0.5f,
                        obstacleColor);
        }
    }
    const Color agentColor(1.0f, 1.0f, 1.0f, 1.0f);
    const Color pathColor(1.0f, 0.85f, 0.2f, 1.0f);
    for (const NavAgent* a : agents_) {
        if (a->surface() == nullptr) continue;
        const Vector3 at = a->transform().position();
        draw.AddCircle(at, a->radius, agentColor);
        if (!a->hasPath()) continue;
        // At most eight corners are drawn; a longer path is cut off there.
        Vector3 corners[8];
        const int n = a->PathCorners(corners, 8);
        Vector3 prev = at;
        for (int i = 0; i < n; ++i) {
            draw.AddLine(prev, corners[i], pathColor);
            prev = corners[i];
        }
    }
}

}  // namespace hunt
