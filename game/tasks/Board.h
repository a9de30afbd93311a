// The task board: shows the offered hunting tasks and takes the accepted ones.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"

namespace hunt {

class Board : public Component {
public:
    /// The held tasks changed.
    static inline Channel<> PlayerTaskChangedAction{"Board.PlayerTaskChangedAction"};
    /// Rebuild the board's offers.
    static inline Channel<> UpdateBoardAction{"Board.UpdateBoardAction"};

    const char* TypeName() const override { return "Board"; }
};

}  // namespace hunt
