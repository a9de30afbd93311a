// The global channels of LocationController, declared below every layer that raises or hears them.
// LocationController derives from LocationControllerEvents, so each keeps its name
// (LocationController::OnLevelLoadedAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct LocationControllerEvents {
    /// A location finished loading.
    static inline Channel<> OnLevelLoadedAction{"LocationController.OnLevelLoadedAction"};
};

}  // namespace hunt
