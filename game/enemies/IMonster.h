// What the location build sees of a hunted monster: beyond any enemy's interface, the head it
// yields, whether that head has been taken, and the helper monster that must die first.
//
// Lifecycle: implemented by the monster's component (above the world layer), found with
// `GetComponent<IMonster>()` on the monster's object; see IEnemy for how long a pointer is safe.
#pragma once

#include "game/enemies/IEnemy.h"
#include "game/types/ResourceType.h"

namespace hunt {

class IMonster : public IEnemy {
public:
    /// The head this monster yields; also the key of its balance row and of the player's level.
    virtual hunt::ResourceType ResourceType() const = 0;
    /// The head has been taken.
    virtual bool ExecutedHead() const = 0;
    /// `parent` must die before this monster can be finished (the helper of a main monster).
    virtual void AddParentMonster(IMonster& parent) = 0;
};

}  // namespace hunt
