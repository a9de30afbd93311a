// Something lying in the world that the hero collects by touching it (its sphere trigger is
// tagged "PickUp"). Collecting deactivates it, so its pool can hand it out again.
//
// Lifecycle: a component on the collectable object. The hero calls PickUp on contact; the
// resource pick-ups that derive from it, their waiting on the ground and their pools arrive with
// the rest of the resource pick-ups.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/player/WorldType.h"

namespace hunt {

class PickUpObject : public Component {
public:
    /// Contact collects the object only while true.
    bool canPickUp = true;
    /// The world the object lies in.
    hunt::WorldType WorldType = hunt::WorldType::Hub;

    virtual void Config(hunt::WorldType worldType) { WorldType = worldType; }
    /// Collected by `pointPickUp` (the node that takes it, usually the hero).
    virtual void PickUp(Transform& pointPickUp);
    void Destruct() { gameObject().SetActive(false); }

    const char* TypeName() const override { return "PickUpObject"; }
};

}  // namespace hunt
