// The global channels of TutorialController, declared below every layer that raises or hears them.
// TutorialController derives from TutorialControllerEvents, so each keeps its name
// (TutorialController::TutorialTargetCompletedAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct TutorialControllerEvents {
    /// A tutorial target was completed.
    static inline Channel<> TutorialTargetCompletedAction{"TutorialController.TutorialTargetCompletedAction"};
    /// The current tutorial target changed.
    static inline Channel<> TutorialTargetChangedAction{"TutorialController.TutorialTargetChangedAction"};
};

}  // namespace hunt
