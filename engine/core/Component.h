// Base of every behaviour that sits on a GameObject.
//
// Lifecycle (driven by the Scene, never called by game code):
//   Awake      once, when the object is first active in the hierarchy (even if `enabled` is false)
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active (also before destruction)
//   OnDestroy  once, when it is freed (only if it had woken)
// Deactivating the object (or a parent) also stops every routine the component started.
// Turning `enabled` off does not stop routines, as game code expects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentKind.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hunt {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // ---- hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The component's own switch. Effective only while the object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, and its object is active in the hierarchy (OnEnable delivered, OnDisable not yet).
    bool isActiveAndEnabled() const { return live_; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // ---- routines ----
    /// Runs the routine to its first wait. On an inactive object it logs a warning and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    /// Type name for tools (debug overlay); override for a friendlier one.
    virtual const char* TypeName() const;

    /// ComponentKind bits of the component's type.
    std::uint8_t kinds() const { return kinds_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    std::uint8_t kinds_ = kComponentHasUpdate | kComponentHasLateUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable not yet
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    int runningRoutines_ = 0;  // kept by the scheduler so deactivation skips the scan when zero
};

}  // namespace hunt

#include "engine/core/GameObject.h"

namespace hunt {
// Inline: the engine and game code ask for them at every turn.
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline Scene& Component::scene() const { return gameObject_->scene(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace hunt
