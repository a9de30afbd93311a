// Builds the hunting location for the current task: replaces the last location by a fresh copy of
// the template for a world and builds it (Level::PrepareLevel).
//
// Lifecycle: one scene component; registers as the registry's LocationController when it wakes.
// IsLocationLoaded is false from the start of a build until it finishes (true before any travel:
// no build is running), and every finished build raises OnLevelLoadedAction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Channel.h"
#include "game/events/LocationControllerEvents.h"
#include "game/types/WorldType.h"

namespace hunt {

class DependencyContainer;
class Level;
class LocationsStorage;
class Transform;

class LocationController : public Component, public LocationControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    const LocationsStorage* locationsStorageSO = nullptr;
    /// Location copies are created under it.
    Ref<Transform> container;
    Ref<Level> CurrencyLevel;
    bool IsLocationLoaded = true;

    /// Destroys the last location, builds one for `_worldType` and hands it back (null when the
    /// world has no template).
    void LoadLevel(WorldType _worldType, Level*& _level);
    void CreateNewLevel(WorldType _world);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "LocationController"; }
};

}  // namespace hunt
