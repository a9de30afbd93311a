// What the hero's combat sees of any enemy (monster or robber): the enemy's component, to tell a
// destroyed enemy from a live one; its node, for distances; its health; the sword drawn against it;
// and how it is readied for play.
//
// Lifecycle: implemented by the enemy's own component, so `GetComponent<IEnemy>()` on an enemy's
// object finds it. A pointer to an IEnemy is only safe while EnemyObject() is alive: holders keep
// a Ref to EnemyObject() next to the pointer and skip the enemy once the Ref reads null.
#pragma once

#include "game/types/SwordType.h"

namespace hunt {

class Component;
class HeroStats;
class Transform;

class IEnemy {
public:
    virtual ~IEnemy() = default;

    /// The enemy's component (the object that implements this interface).
    virtual hunt::Component& EnemyObject() = 0;
    virtual hunt::Transform& Transform() = 0;
    virtual HeroStats& Stats() = 0;
    virtual hunt::SwordType SwordType() const = 0;
    virtual void SetSwordType(hunt::SwordType type) = 0;
    /// (Re)initialises the enemy for play: health and damage from the balance, behaviour reset.
    virtual void PrepareToLevel() = 0;
};

}  // namespace hunt
