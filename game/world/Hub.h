// The hub village's anchor: where the hero arrives whenever he is sent home.
//
// Lifecycle: one scene component, part of the hub scenery. It writes itself into the registry
// (DependencyContainer::Hub) when it wakes; the registry's weak reference reads as null once the
// hub is destroyed. `HeroSpawnPoint` is a scene node set by whoever builds the hub.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hunt {

class DependencyContainer;

class Hub : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Where the hero stands after a trip home (its world position; its rotation is the facing).
    Ref<Transform> HeroSpawnPoint;

    void Awake() override;
    const char* TypeName() const override { return "Hub"; }
};

}  // namespace hunt
