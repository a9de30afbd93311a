/*
 * Hands activity changes and new components to the scene, and reaches parents and children through
 * the transform.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace hunt {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshObjectTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t kinds) {
    HUNT_ASSERT(IsAlive(), "AddComponent on a destroyed GameObject; keep a Ref and check it first");
    Component& c = *component;
    c.gameObject_ = this;
    c.kinds_ = kinds;
    componentKinds_ |= kinds;
    // Moving the pointer leaves the component itself in place, so c stays valid below.
    components_.push_back(std::move(component));
    scene_->RegisterComponent(c);
    // Inside a build scope the component is registered already, but its refresh waits.
    if (!building_) scene_->RefreshComponent(c);
}

bool GameObject::IsUsable(const Component& c) { return c.IsAlive() && !c.destroyed_; }

std::size_t GameObject::ChildCount() const { return transform_ != nullptr ? transform_->childCount() : 0; }

// Keep index below ChildCount, which is 0 without a transform; transform_ is used unchecked here.
GameObject& GameObject::ChildAt(std::size_t index) const { return transform_->GetChild(index).gameObject(); }

GameObject* GameObject::ParentObject() const {
    return (transform_ != nullptr && transform_->parent() != nullptr) ? &transform_->parent()->gameObject() : nullptr;
}

}  // namespace hunt
