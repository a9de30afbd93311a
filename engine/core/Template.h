// A named builder of an object tree with its authored values: every "copy of a template" in the
// game is an Instantiate of one of these.
//
// Lifecycle: templates are made once from content at start-up and live for the whole run.
// Instantiate builds a fresh copy inside a build scope, so the copy's components wake (Awake,
// OnEnable) only after the whole tree and every authored value is in place.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace hunt {

class Template {
public:
    /// Creates the root (under `parent`, may be null) and everything below it; returns the root.
    using Builder = std::function<GameObject&(Scene& scene, Transform* parent)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
};

/// A fresh copy of `original` under `parent` (in the parent's scene, else Scene::Current()).
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
/// The same, placed at a world position and rotation.
GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace hunt
