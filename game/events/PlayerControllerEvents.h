// The global channels of PlayerController, declared below every layer that raises or hears them.
// PlayerController derives from PlayerControllerEvents, so each keeps its name (PlayerController::ChangedWorldAction).
#pragma once

#include "engine/signal/Channel.h"
#include "game/types/WorldType.h"

namespace hunt {

struct PlayerControllerEvents {
    /// The hero's world changed (hub, a location, the tutorial).
    static inline Channel<WorldType> ChangedWorldAction{"PlayerController.ChangedWorldAction"};
};

}  // namespace hunt
