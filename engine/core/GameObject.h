// A node of the scene: name, tag, layer, active flag, one Transform and a list of components.
//
// Lifecycle: made by Scene::CreateGameObject (or by a Template through Instantiate), freed at the
// end of the frame after Scene::Destroy. Components added to an object that is active in the
// hierarchy wake and enable at once (unless the scene is inside a build scope, which delays the
// callbacks until the whole tree exists).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/Object.h"

namespace hunt {

class Component;
class Scene;
class Transform;

namespace detail {
template <class T>
struct ComponentCastCache {
    // Small on purpose: a frame casts to many types, and a table per type that stays in a few
    // cache lines beats a larger one. Searches over the whole scene, which meet every type and
    // overflow it, belong outside the frame or behind a list kept until the scene changes.
    static constexpr int kSlots = 32;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static inline const std::type_info* types[kSlots] = {};
    static inline std::ptrdiff_t offsets[kSlots] = {};
};
/// Whether T (or a class between it and Component) declares its own Update / LateUpdate. The address
/// of an inherited member names the class that declares it; when it cannot be taken (ambiguous,
/// not accessible) the answer is yes, which only costs a call.
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool DeclaresLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    } else {
        return true;
    }
}
}  // namespace detail

/// dynamic_cast<T*>(object) for scene objects, found once per dynamic type and then reused:
/// dynamic_cast walks the whole class hierarchy (comparing type names) on every call, and the
/// engine and game code look for components every frame. The cast of a complete object type never
/// changes, so one entry keyed by its type_info serves every object of that type. Null gives null.
template <class T, class C>
T* ComponentCast(C* object) {
    static_assert(std::is_const_v<T> || !std::is_const_v<C>, "ComponentCast would drop const");
    using Plain = std::remove_cv_t<T>;
    using Cache = detail::ComponentCastCache<Plain>;
    if (object == nullptr) return nullptr;
    auto* raw = const_cast<std::remove_cv_t<C>*>(object);
    const std::type_info* type = &typeid(*raw);
    // Open addressing from a slot picked by the type_info's address.
    const auto home = static_cast<int>((reinterpret_cast<std::uintptr_t>(type) >> 4) % Cache::kSlots);
    for (int probe = 0; probe < Cache::kSlots; ++probe) {
        const int i = (home + probe) % Cache::kSlots;
        if (Cache::types[i] == type) {
            if (Cache::offsets[i] == Cache::kNotA) return nullptr;
            return reinterpret_cast<Plain*>(reinterpret_cast<char*>(raw) + Cache::offsets[i]);
        }
        if (Cache::types[i] == nullptr) {
            Plain* cast = dynamic_cast<Plain*>(raw);
            Cache::types[i] = type;
            Cache::offsets[i] =
                cast == nullptr ? Cache::kNotA : reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(raw);
            return cast;
        }
    }
    return dynamic_cast<Plain*>(raw);  // more types than slots: the rest are cast each time
}

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        std::uint8_t kinds = 0;
        if constexpr (std::is_base_of_v<Transform, T>) kinds |= kComponentIsTransform;
        if constexpr (detail::DeclaresUpdate<T>()) kinds |= kComponentHasUpdate;
        if constexpr (detail::DeclaresLateUpdate<T>()) kinds |= kComponentHasLateUpdate;
        if constexpr (requires { typename T::IsRectTransform; }) kinds |= kComponentIsRectTransform;
        if constexpr (requires { typename T::IsCanvasElement; }) kinds |= kComponentIsCanvasElement;
        Attach(std::move(component), kinds);
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = ComponentCast<T>(c.get()); typed != nullptr && IsUsable(*c)) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = ComponentCast<T>(c.get()); typed != nullptr && IsUsable(*c)) found.push_back(typed);
        }
        return found;
    }

    /// Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// `visit(T&)` for each component GetComponentsInChildren would list, in the same order, without
    /// building the list (for per-frame code that must not allocate).
    template <class T, class F>
    void ForEachComponentInChildren(F&& visit, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// ComponentKind bits of every component ever added (a removed one's bits stay).
    std::uint8_t componentKinds() const { return componentKinds_; }
    std::size_t ChildCount() const;
    GameObject& ChildAt(std::size_t index) const;
    GameObject* ParentObject() const;
    bool IsDestroyRequested() const { return pendingDestroy_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene& scene, std::string objectName);
    void Attach(std::unique_ptr<Component> component, std::uint8_t kinds);
    static bool IsUsable(const Component& c);

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint8_t componentKinds_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool building_ = false;  // inside a build scope: callbacks wait until the scope ends
};

}  // namespace hunt

namespace hunt {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* here = GetComponent<T>()) return here;
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
        if (T* found = ChildAt(i).GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* c : GetComponents<T>()) found.push_back(c);
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
        for (T* c : ChildAt(i).GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    }
    return found;
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(F&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* typed = ComponentCast<T>(c.get()); typed != nullptr && IsUsable(*c)) visit(*typed);
    }
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i)
        ChildAt(i).ForEachComponentInChildren<T>(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace hunt

// Game code that includes one of GameObject / Component / Transform can use all three.
#include "engine/core/Transform.h"
