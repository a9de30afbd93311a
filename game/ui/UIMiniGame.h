// The finishing panel: the player swipes down to finish a defeated monster.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"

namespace hunt {

class UIMiniGame : public Component {
public:
    /// The swipe succeeded.
    static inline Channel<> SwipedSucceffulyAction{"UIMiniGame.SwipedSucceffulyAction"};

    const char* TypeName() const override { return "UIMiniGame"; }
};

}  // namespace hunt
