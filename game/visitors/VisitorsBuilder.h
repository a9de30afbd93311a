// Builds the hub's villagers: the controller (at the hub's "VisitorsArea", where they gather), its
// pool, and the visitor template — a low-poly villager in muted colours with a straw hat, cap or
// kerchief, posed by the renderer from its "Move" parameter, with a shadow blob.
//
// Call inside the scene's build scope, after the hub root exists; the controller wakes and
// registers with every reference in place. Visitors themselves are made on PlayerLoadedAction.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace hunt {

class DependencyContainer;
class VisitorsController;

/// Authored values of the hub's villagers.
struct VisitorsSettings {
    int visitorsInLocation = 5;         ///< walking at the same time
    int poolSize = 10;                  ///< villagers made up front
    float spawnRadius = 8.0f;           ///< metres, half-side of the square of points
    float walkSpeed = 1.5f;             ///< m/s, an amble next to the hero's 5 m/s run
    float distanceChangeTarget = 0.5f;  ///< metres
    float minWaitTime = 3.0f;           ///< seconds of a pause at a point
    float maxWaitTime = 5.0f;
    std::vector<float> idleTypeKeys{0.0f, 1.0f, 2.0f};
    std::vector<float> walkTypeKeys{0.0f, 1.0f};
};

class VisitorsBuilder {
public:
    /// The controller under `hubRoot`'s "VisitorsArea" (or `hubRoot` itself when the hub has none).
    static VisitorsController& Build(Scene& scene, DependencyContainer& container, Transform& hubRoot,
                                     const VisitorsSettings& settings = {});
    /// One villager; successive copies cycle through the outfits.
    static Template MakeVisitorTemplate(DependencyContainer& container, const VisitorsSettings& settings = {});
};

}  // namespace hunt
