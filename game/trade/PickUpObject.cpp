/*
 * Looks up the object's sphere trigger on waking and deactivates the object when it is picked up
 * while canPickUp holds.
 */
#include "game/trade/PickUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

namespace hunt {

void PickUpObject::Awake() {
    if (!Trigger) Trigger = gameObject().GetComponent<SphereCollider>();
}

void PickUpObject::PickUp(Transform& /*pointPickUp*/) {
    if (canPickUp) Destruct();
}

}  // namespace hunt
