// The global channels of UIMiniGame, declared below every layer that raises or hears them.
// UIMiniGame derives from UIMiniGameEvents, so each keeps its name (UIMiniGame::SwipedSucceffulyAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct UIMiniGameEvents {
    /// The swipe succeeded.
    static inline Channel<> SwipedSucceffulyAction{"UIMiniGame.SwipedSucceffulyAction"};
};

}  // namespace hunt
