// Turns the authored locations (LocationsStorage::data) into Level templates the way the content
// would: ground, solid low-poly scenery with its colliders, the enemy navigation surface (from the
// cached mesh), the zones and the container a build fills (monsters and robber camps come from the
// enemy roster's templates).
//
// Lifecycle: static helpers called while the scene is built; the templates keep pointers to the
// run-long assets they are given.
#pragma once

#include "engine/core/Template.h"
#include "game/world/LocationsStorage.h"

namespace hunt {

class DependencyContainer;
class EnemiesStorage;
class GameStorage;
class InterestPointStorage;
class PlayerStorage;

struct LocationAssets {
    const InterestPointStorage* interestPoints = nullptr;
    PlayerStorage* playerStorage = nullptr;
    const EnemiesStorage* enemies = nullptr;
    DependencyContainer* dependencyContainer = nullptr;
    GameStorage* gameStorage = nullptr;
};

class LocationBuilder {
public:
    /// Fills `storage.locations` with one template per authored location.
    static void BuildTemplates(LocationsStorage& storage, const LocationAssets& assets);
    static Template LevelTemplateOf(const LocationData& data, const LocationAssets& assets);
};

}  // namespace hunt
