// Weak reference to a scene object or component that reads as null once its target is destroyed.
//
// Use it for every pointer that can outlive its target (registry members, an enemy's current
// target, a tween's owner). Copying is cheap (one non-atomic counter). A Ref to an object that is
// alive but inactive still reads as that object.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace hunt {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    Ref(const Ref& other) { Reset(other.get()); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) Reset(other.get());
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    ~Ref() { Release(); }

    /// The target, or null when there is none or it was destroyed.
    T* get() const { return (life_ != nullptr && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset(T* target = nullptr) {
        Release();
        if (target != nullptr) {
            target_ = target;
            life_ = static_cast<const Object*>(target)->lifeBlock();
            ++life_->refs;
        }
    }

private:
    void Release() {
        if (life_ != nullptr && --life_->refs == 0) {
            delete life_;
        }
        life_ = nullptr;
        target_ = nullptr;
    }

    T* target_ = nullptr;
    LifeBlock* life_ = nullptr;
};

}  // namespace hunt
