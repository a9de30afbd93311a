// The global channels of UIController, declared below every layer that raises or hears them.
// UIController derives from UIControllerEvents, so each keeps its name (UIController::ShowUIPanelAloneAction).
#pragma once

#include "engine/signal/Channel.h"
#include "game/types/UIPanelType.h"

namespace hunt {

struct UIControllerEvents {
    static inline Channel<UIPanelType> ShowUIPanelAloneAction{"UIController.ShowUIPanelAloneAction"};
    static inline Channel<UIPanelType> ShowUIPanelAlongAction{"UIController.ShowUIPanelAlongAction"};
};

}  // namespace hunt
