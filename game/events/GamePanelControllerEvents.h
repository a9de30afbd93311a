// The global channels of GamePanelController, declared below every layer that raises or hears them.
// GamePanelController derives from GamePanelControllerEvents, so each keeps its name
// (GamePanelController::CheckHomeButtonAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct GamePanelControllerEvents {
    /// A new location is ready: check whether the home button applies.
    static inline Channel<> CheckHomeButtonAction{"GamePanelController.CheckHomeButtonAction"};
    /// Show or hide the attack hint.
    static inline Channel<bool> ShowAttackTutorialAction{"GamePanelController.ShowAttackTutorialAction"};
};

}  // namespace hunt
