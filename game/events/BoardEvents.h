// The global channels of Board, declared below every layer that raises or hears them.
// Board derives from BoardEvents, so each keeps its name (Board::PlayerTaskChangedAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct BoardEvents {
    /// The held tasks changed.
    static inline Channel<> PlayerTaskChangedAction{"Board.PlayerTaskChangedAction"};
    /// Rebuild the board's offers.
    static inline Channel<> UpdateBoardAction{"Board.UpdateBoardAction"};
};

}  // namespace hunt
