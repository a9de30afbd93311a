// Something lying in the world that the hero collects by touching it (its sphere trigger is
// tagged "PickUp"). Collecting deactivates it, so its pool can hand it out again.
//
// Lifecycle: a component on the collectable object, next to its SphereCollider trigger (found when
// the component wakes). An object tagged "PickUp" that touches the hero's body (tagged "Player")
// calls PickUp with the hero. Config says which world it lies in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/types/WorldType.h"

namespace hunt {

class Collider;
class PlayerStorage;
class SphereCollider;

class PickUpObject : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    /// Contact collects the object only while true.
    bool canPickUp = true;
    /// The object's own trigger volume; may be missing on objects that are only collected by hand.
    Ref<SphereCollider> Trigger;
    /// The world the object lies in.
    hunt::WorldType WorldType = hunt::WorldType::Hub;

    virtual void Config(hunt::WorldType _worldType) { WorldType = _worldType; }
    /// Collected by `pointPickUp` (the node that takes it, usually the hero).
    virtual void PickUp(Transform& pointPickUp);
    void Destruct() { gameObject().SetActive(false); }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    const char* TypeName() const override { return "PickUpObject"; }
};

}  // namespace hunt
