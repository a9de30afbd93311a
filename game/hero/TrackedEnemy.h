// One enemy as the hero's combat holds it: the enemy's interface next to a weak reference to the
// enemy's own component. Enemies go with their location at any time, so the interface pointer is
// only handed out while that reference still reads as alive.
//
// Lifecycle: a plain value, copied freely; it never keeps the enemy alive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/IEnemy.h"

namespace hunt {

struct TrackedEnemy {
    TrackedEnemy() = default;
    explicit TrackedEnemy(IEnemy& enemy) : enemy_(&enemy), object_(&enemy.EnemyObject()) {}

    /// The enemy, or null when there is none or its object has been destroyed.
    IEnemy* get() const { return object_ ? enemy_ : nullptr; }
    IEnemy* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    IEnemy* enemy_ = nullptr;
    Ref<Component> object_;
};

}  // namespace hunt
