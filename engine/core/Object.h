// Base of everything the scene owns and game code may hold weakly (GameObject, Component).
//
// Lifecycle: created by the Scene, destroyed by it (deferred to the end of the frame, or at scene
// teardown). Each object carries a small shared life block; `Ref<T>` handles keep the block, not the
// object, so a handle to a destroyed object reads as null instead of dangling.
#pragma once

#include <cstdint>

namespace hunt {

/// Shared between an object and every Ref to it. Single-threaded by design (the game runs on one
/// thread), so the count is a plain integer.
struct LifeBlock {
    int refs = 1;  // the object itself holds one
    bool alive = true;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique for the whole run; never reused.
    std::uint64_t GetInstanceID() const { return instanceId_; }
    /// False once the object has been destroyed (its memory may still be alive inside the frame).
    bool IsAlive() const { return life_->alive; }

    LifeBlock* lifeBlock() const { return life_; }

protected:
    /// Marks the object dead so every Ref reads as null from now on.
    void MarkDead() { life_->alive = false; }

private:
    LifeBlock* life_;
    std::uint64_t instanceId_;
};

}  // namespace hunt
