// Owns every GameObject of one world, delivers the component lifecycle, and holds the per-scene
// systems (routines, physics, navigation, tweens, ...).
//
// Lifecycle: create a Scene, build objects (inside a BuildScope when a whole tree should wake only
// once it is complete), run frames with FrameLoop, destroy the Scene: every object is disabled and
// destroyed, then the systems go. Several scenes may exist in tests; Scene::Current() is the most
// recently created one still alive (used by calls that have no object to start from, such as plain
// value tweens).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"

namespace hunt {

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene* Current();

    /// A new object under `parent` (null = root), active, with a transform of type TTransform.
    template <class TTransform = Transform>
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
        GameObject& object = NewObject(std::move(name));
        object.AddComponent<TTransform>();
        FinishNewObject(object, parent);
        return object;
    }

    /// Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    /// Removes one component at the end of the frame (not the Transform).
    void Destroy(Component& component);
    /// Destroys at once (tools and teardown; game code uses Destroy).
    void DestroyImmediate(GameObject& object);

    /// Delays Awake/OnEnable of everything created inside it until the outermost scope ends.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();

    private:
        Scene& scene_;
    };
    bool IsBuilding() const { return buildDepth_ > 0; }

    /// Counts the changes of the hierarchy and of what is live in it: objects made, re-parented,
    /// reordered, switched on or off, destroyed; components added, switched on or off, destroyed.
    /// Whatever is worked out from the hierarchy alone holds while this stays the same.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }
    /// Counts only what changes which components exist: objects and components made, destroyed or
    /// dropped from the lists. Switching things on and off leaves it alone, so a list of every
    /// component of a type (inactive ones too) holds while this stays the same.
    std::uint64_t populationVersion() const { return populationVersion_; }
    /// True while the destructor takes every object down (systems may skip reports then).
    bool IsTearingDown() const { return tearingDown_; }

    // ---- finding ----
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
            // Straight over the components: a list per object would cost an allocation each.
            for (const auto& c : object->components_) {
                if (auto* typed = ComponentCast<T>(c.get()); typed != nullptr && GameObject::IsUsable(*c))
                    found.push_back(typed);
            }
        }
        return found;
    }
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // ---- systems ----
    template <class T>
    T& GetSystem() {
        if (T* existing = FindSystem<T>()) return *existing;
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
        }
        return nullptr;
    }
    template <class F>
    void ForEachSystem(F&& visit) const {
        for (const auto& entry : systems_) visit(*entry.system);
    }
    RoutineScheduler& routines() { return routines_; }

    // ---- resting updaters ----
    /// Leaves `component` out of the update pass until WakeUpdate, keeping its place in the order:
    /// for a component whose Update would change nothing until it is called on again (a stopped
    /// particle system, of which a location holds hundreds). It asks from its own Update, and
    /// wakes itself before anything that gives its Update work again. Asking for a component that
    /// has no Update, or is resting already, changes nothing.
    void RestUpdate(Component& component);
    void WakeUpdate(Component& component);

    // ---- frame phases (called by FrameLoop::RunFrame only) ----
    void StepSystems(FrameStep step);
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

    // ---- application notifications ----
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // ---- engine internals ----
    void OnParentChanged(GameObject& object);
    void RefreshObjectTree(GameObject& object);
    void RefreshComponent(Component& component);
    void RegisterComponent(Component& component);

private:
    friend class GameObject;

    GameObject& NewObject(std::string name);
    void FinishNewObject(GameObject& object, Transform* parent);
    void UpdateHierarchyFlags(GameObject& object, std::vector<GameObject*>& changed);
    void CollectTree(GameObject& object, std::vector<GameObject*>& out) const;
    void DestroyTreeNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CompactLists();

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<SceneSystem> system;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> behaviours_;                // every non-transform component, creation order
    // Creation order too, each a part of behaviours_: most components have no Update or
    // LateUpdate of their own, and only a few are waiting for their Start. A resting updater's
    // entry has its lowest bit set (RestUpdate), so the pass skips it without reading the
    // component.
    std::vector<Component*> updaters_;
    std::size_t updatingAt_ = 0;  // the place in updaters_ of the Update running now
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> unstarted_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> built_;  // created inside the open build scope
    std::vector<SystemEntry> systems_;
    // RefreshObjectTree's lists of changed objects, one per nesting depth, kept between calls.
    std::vector<std::unique_ptr<std::vector<GameObject*>>> refreshLists_;
    std::size_t refreshDepth_ = 0;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t populationVersion_ = 1;
    bool startsDue_ = false;  // some component went live that has not started yet
    bool listsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace hunt
