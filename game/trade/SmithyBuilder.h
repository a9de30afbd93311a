// Turns the hub's two smithy stations into working ones: the construction site ("SmithyConstructionSite")
// gets its pay zone and price label, driven by a SmithyBuild on a controller node beside it; the
// finished building ("Smithy") gets its shop zone, shop point, arrow and upgrade effect, driven
// by a Smithy component on the building itself.
//
// Lifecycle: call once while building the hub, inside the scene's build scope. Both stations need
// a "Zone" child (as the hub makes them). The storages and the container must outlive the scene.
// The site and the building are switched by SmithyBuild once the player is loaded.
#pragma once

#include "game/kit/BuildContext.h"

namespace hunt {

class DependencyContainer;
class GameStorage;
class PlayerStorage;
class Scene;
class Smithy;
class SmithyBuild;
class Transform;

struct SmithyStations {
    SmithyBuild* build = nullptr;
    Smithy* smithy = nullptr;
};

class SmithyBuilder {
public:
    /// `zoneRadius`: metres, > 0, the radius of the stations' zone discs.
    static SmithyStations Build(const BuildContext& context, Transform& constructionSite, Transform& smithy,
                                float zoneRadius = 1.5f);
};

}  // namespace hunt
