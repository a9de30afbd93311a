// The scene's navigation step: keeps surfaces at their objects' positions, re-carves moved
// obstacles, steps every surface's crowd by the frame's scaled time, and moves each agent's
// object to its agent.
//
// Lifecycle: created by the first surface, agent or obstacle that wakes in a scene; each of them
// joins on enable and leaves on disable, so the system never holds a component that is gone.
#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace hunt {

class NavAgent;
class NavObstacle;
class NavSurface;
struct DebugDraw;

class NavigationSystem final : public SceneSystem {
public:
    explicit NavigationSystem(Scene& scene) : SceneSystem(scene) {}

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "NavigationSystem"; }

    /// Mesh polygons (coloured by area), obstacles, agents and the corners they head for.
    void DrawDebug(DebugDraw& draw) const;

    const std::vector<NavAgent*>& agents() const { return agents_; }

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

private:
    std::vector<NavSurface*> surfaces_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

}  // namespace hunt
