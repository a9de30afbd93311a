#include "game/resources/PickUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/frame/Tags.h"

namespace hunt {

void PickUpObject::Awake() {
    if (!Trigger) Trigger = gameObject().GetComponent<SphereCollider>();
}

void PickUpObject::OnTriggerEnter(Collider& other) {
    // Only volumes tagged "PickUp" are collected, and only by the hero's own body (tagged "Player";
    // his sensors sit on untagged children).
    if (CompareTag(Tags::PickUp()) && other.CompareTag(Tags::Player())) PickUp(other.transform());
}

void PickUpObject::PickUp(Transform& /*pointPickUp*/) {
    if (canPickUp) Destruct();
}

}  // namespace hunt
