#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"

namespace hunt {

namespace {
std::vector<Scene*>& SceneStack() {
    static std::vector<Scene*> scenes;
    return scenes;
}
bool IsTransform(const Component& c) { return (c.kinds() & kComponentIsTransform) != 0; }

// A game error thrown from one component's frame hook is logged and the frame goes on with the
// next component, as game developers expect of an engine.
template <class F>
void Guarded(Component& c, F&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Debug::LogError(std::string(c.TypeName()) + " on '" + c.gameObject().name + "': " + error.what());
    }
}

// Components are far more aligned than this, so the bit is free in every pointer to one.
constexpr std::uintptr_t kRestingBit = 1;
Component* Resting(Component& c) {
    return reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(&c) | kRestingBit);
}
bool IsResting(const Component* entry) { return (reinterpret_cast<std::uintptr_t>(entry) & kRestingBit) != 0; }
Component* Untagged(Component* entry) {
    return reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(entry) & ~kRestingBit);
}

void LiveMeansAlive([[maybe_unused]] const Component& c) {
#ifndef NDEBUG
    HUNT_ASSERT(c.IsAlive(), "a destroyed component was still live; destroying must clear live_ before MarkDead");
#endif
}
}  // namespace

Scene::Scene() { SceneStack().push_back(this); }

Scene::~Scene() {
    tearingDown_ = true;
    // Objects first (children before parents are handled by destroying whole root trees), so
    // components can still reach the systems while they unregister.
    routines_.StopEverything();
    for (GameObject* root : RootObjects()) {
        if (root->IsAlive()) DestroyTreeNow(*root);
    }
    CompactLists();
    objects_.clear();
    behaviours_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    unstarted_.clear();
    // Systems in reverse order of creation: later systems may use earlier ones.
    while (!systems_.empty()) systems_.pop_back();
    std::erase(SceneStack(), this);
}

Scene* Scene::Current() { return SceneStack().empty() ? nullptr : SceneStack().back(); }

GameObject& Scene::NewObject(std::string name) {
    ++structureVersion_;
    ++populationVersion_;
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    if (buildDepth_ > 0) {
        object.building_ = true;
        built_.push_back(&object);
    }
    return object;
}

void Scene::FinishNewObject(GameObject& object, Transform* parent) {
    object.transform_ = object.GetComponent<Transform>();
    HUNT_ASSERT(object.transform_ != nullptr, "CreateGameObject needs a Transform type");
    if (parent != nullptr) {
        object.transform_->SetParent(parent, false);
    }
}

void Scene::RegisterComponent(Component& component) {
    ++structureVersion_;
    ++populationVersion_;
    if (IsTransform(component)) return;
    behaviours_.push_back(&component);
    unstarted_.push_back(&component);
    if ((component.kinds() & kComponentHasUpdate) != 0) updaters_.push_back(&component);
    if ((component.kinds() & kComponentHasLateUpdate) != 0) lateUpdaters_.push_back(&component);
}

// ---- build scope ----------------------------------------------------------------------------

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(scene_.built_);
    for (GameObject* object : built) object->building_ = false;
    for (GameObject* object : built) {
        if (!object->IsAlive()) continue;
        // Index loop: Awake may add components to the same object.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            scene_.RefreshComponent(*object->components_[i]);
        }
    }
}

// ---- lifecycle ------------------------------------------------------------------------------

void Scene::RefreshComponent(Component& c) {
    if (IsTransform(c)) return;
    GameObject& object = *c.gameObject_;
    const bool objectLive = object.activeInHierarchy_ && !object.building_ && !c.destroyed_;
    if (objectLive && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have changed any of these; read them again.
    const bool shouldLive = object.activeInHierarchy_ && !object.building_ && !c.destroyed_ && c.awoken_ && c.enabled_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        ++structureVersion_;
        if (!c.started_) startsDue_ = true;
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        ++structureVersion_;
        c.OnDisable();
    }
    if ((!object.activeInHierarchy_ || c.destroyed_) && c.runningRoutines_ > 0) routines_.StopAll(&c);
}

void Scene::UpdateHierarchyFlags(GameObject& object, std::vector<GameObject*>& changed) {
    const Transform* parent = object.transform_ != nullptr ? object.transform_->parent() : nullptr;
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    const bool active = object.activeSelf_ && parentActive;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        ++structureVersion_;
        changed.push_back(&object);
    }
    // Walk down even when this object did not change: after a re-parent its children may.
    if (object.transform_ == nullptr) return;
    for (Transform* child : object.transform_->children()) UpdateHierarchyFlags(child->gameObject(), changed);
}

void Scene::RefreshObjectTree(GameObject& object) {
    // An OnEnable may switch other objects on or off, so refreshes nest: each depth keeps its own
    // list, and lists are kept, so switching objects during play allocates nothing.
    if (refreshLists_.size() <= refreshDepth_) refreshLists_.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& changed = *refreshLists_[refreshDepth_];
    changed.clear();
    ++refreshDepth_;
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{refreshDepth_};
    UpdateHierarchyFlags(object, changed);
    // Callbacks run after all flags are settled, parents before children, so every OnEnable sees
    // a consistent hierarchy. Index loop: a nested refresh never touches this depth's list.
    for (std::size_t k = 0; k < changed.size(); ++k) {
        GameObject* o = changed[k];
        for (std::size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
    }
}

void Scene::OnParentChanged(GameObject& object) {
    ++structureVersion_;
    RefreshObjectTree(object);
}

// ---- destruction ----------------------------------------------------------------------------

void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_ || !object.IsAlive()) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    HUNT_ASSERT(!IsTransform(component), "a Transform cannot be destroyed alone; destroy its GameObject");
    if (component.pendingDestroy_ || component.destroyed_) return;
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    DestroyTreeNow(object);
    CompactLists();
}

void Scene::CollectTree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object.transform_->children()) CollectTree(child->gameObject(), out);
}

void Scene::DestroyTreeNow(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Disable everything first, then destroy: an OnDestroy may still look at a sibling.
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            RefreshComponent(*c);
        }
    }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            if (c->awoken_ && !IsTransform(*c)) c->OnDestroy();
        }
    }
    if (Transform* parent = root.transform_->parent()) std::erase(parent->children_, root.transform_);
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            // An OnDestroy above may have added a component that went live; a dead one never is,
            // which lets the update passes skip the life check.
            c->live_ = false;
            c->MarkDead();
        }
        o->MarkDead();
    }
    ++structureVersion_;
    ++populationVersion_;
    listsDirty_ = true;
}

void Scene::DestroyComponentNow(Component& component) {
    component.destroyed_ = true;
    RefreshComponent(component);
    if (component.awoken_) component.OnDestroy();
    component.MarkDead();
    ++structureVersion_;
    ++populationVersion_;
    listsDirty_ = true;
}

void Scene::FlushDestroyed() {
    // Destroy callbacks may destroy more; keep going until the queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->IsAlive()) DestroyComponentNow(*c);
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* o : objects) {
            if (o->IsAlive()) DestroyTreeNow(*o);
        }
    }
    if (listsDirty_) CompactLists();
}

void Scene::CompactLists() {
    listsDirty_ = false;
    ++structureVersion_;
    ++populationVersion_;
    auto dead = [](Component* c) { return !c->IsAlive(); };
    std::erase_if(behaviours_, dead);
    std::erase_if(updaters_, [](Component* entry) { return !Untagged(entry)->IsAlive(); });
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(unstarted_, dead);
    for (auto& object : objects_) {
        if (object->IsAlive()) {
            std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

// ---- frame phases ---------------------------------------------------------------------------

void Scene::StepSystems(FrameStep step) {
    // Index loop: a system may create another system while stepping.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Step(step);
}

void Scene::RunUpdates() {
    // Components created during this pass (by a Start or an Update) start next frame; so do those
    // a Start further on switches on. The lists only grow at their ends inside the pass.
    const std::size_t updateCount = updaters_.size();
    if (startsDue_) {
        startsDue_ = false;
        const std::size_t count = unstarted_.size();
        for (std::size_t i = 0; i < count && i < unstarted_.size(); ++i) {
            Component* c = unstarted_[i];
            if (c->live_ && !c->started_ && c->IsAlive()) {
                c->started_ = true;
                Guarded(*c, [c] { c->Start(); });
            }
        }
        std::erase_if(unstarted_, [](Component* c) { return c->started_; });
    }
    for (std::size_t i = 0; i < updateCount && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (IsResting(c)) continue;
        // live_ is never set on a dead component, so the life block (another cache line) is only read
        // by debug builds.
        if (c->live_ && c->started_) {
            LiveMeansAlive(*c);
            updatingAt_ = i;
            Guarded(*c, [c] { c->Update(); });
        }
    }
}

void Scene::RestUpdate(Component& component) {
    // Asked from its own Update, the place is known; a destroy at once in between may have moved
    // it, and then it is looked for.
    std::size_t at = updatingAt_;
    if (at >= updaters_.size() || updaters_[at] != &component) {
        const auto found = std::find(updaters_.begin(), updaters_.end(), &component);
        if (found == updaters_.end()) return;
        at = static_cast<std::size_t>(found - updaters_.begin());
    }
    updaters_[at] = Resting(component);
}

void Scene::WakeUpdate(Component& component) {
    const auto found = std::find(updaters_.begin(), updaters_.end(), Resting(component));
    if (found != updaters_.end()) *found = &component;
}

void Scene::RunLateUpdates() {
    const std::size_t count = lateUpdaters_.size();
    for (std::size_t i = 0; i < count && i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        // live_ is never set on a dead component, so the life block (another cache line) is only read
        // by debug builds.
        if (c->live_ && c->started_) {
            LiveMeansAlive(*c);
            Guarded(*c, [c] { c->LateUpdate(); });
        }
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours_[i]->live_) behaviours_[i]->OnApplicationPause(paused);
    }
}

void Scene::BroadcastApplicationQuit() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours_[i]->live_) behaviours_[i]->OnApplicationQuit();
    }
}

// ---- finding --------------------------------------------------------------------------------

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->IsAlive() && object->activeInHierarchy() && object->name == name) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->IsAlive() && object->transform_ != nullptr && object->transform_->parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace hunt
