/*
 * Runs the stored builder with a BuildScope open around it. The free functions pick the scene, the
 * parent's own or else the current one, and pass through the member.
 */
#include "engine/core/Template.h"

#include "engine/core/Assert.h"

namespace hunt {

GameObject& Template::Instantiate(Scene& scene, Transform* parent) const {
    HUNT_ASSERT(valid(), "Instantiate of an empty Template; build it from content before use");
    Scene::BuildScope scope(scene);
    return builder_(scene, parent);
}

GameObject& Instantiate(const Template& original, Transform* parent) {
    Scene* scene = parent != nullptr ? &parent->gameObject().scene() : Scene::Current();
    HUNT_ASSERT(scene != nullptr, "Instantiate with no parent needs a live Scene");
    return original.Instantiate(*scene, parent);
}

GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Scene* scene = parent != nullptr ? &parent->gameObject().scene() : Scene::Current();
    HUNT_ASSERT(scene != nullptr, "Instantiate with no parent needs a live Scene");
    // Stays open after the scope inside Instantiate closes; only the outermost one wakes objects,
    // so Awake and OnEnable already see the final position and rotation.
    Scene::BuildScope scope(*scene);
    GameObject& root = original.Instantiate(*scene, parent);
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace hunt
