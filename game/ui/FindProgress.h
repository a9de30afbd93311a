// The HUD bar that shows how much of a monster's tracks has been found.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"

namespace hunt {

class FindProgress : public Component {
public:
    /// Progress 0..1 and the full track distance.
    static inline Channel<float, float> SetProgressFindAction{"FindProgress.SetProgressFindAction"};
    /// Show or hide the bar.
    static inline Channel<bool> ShowProgressAction{"FindProgress.ShowProgressAction"};

    const char* TypeName() const override { return "FindProgress"; }
};

}  // namespace hunt
