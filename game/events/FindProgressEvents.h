// The global channels of FindProgress, declared below every layer that raises or hears them.
// FindProgress derives from FindProgressEvents, so each keeps its name (FindProgress::SetProgressFindAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct FindProgressEvents {
    /// Progress 0..1 and the full track distance.
    static inline Channel<float, float> SetProgressFindAction{"FindProgress.SetProgressFindAction"};
    /// Show or hide the bar.
    static inline Channel<bool> ShowProgressAction{"FindProgress.ShowProgressAction"};
};

}  // namespace hunt
