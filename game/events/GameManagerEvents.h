// The global channels of GameManager, declared below every layer that raises or hears them.
// GameManager derives from GameManagerEvents, so each keeps its name (GameManager::GameStartAction).
#pragma once

#include "engine/signal/Channel.h"
#include "game/types/LevelResult.h"

namespace hunt {

struct GameManagerEvents {
    static inline Channel<> GameStartAction{"GameManager.GameStartAction"};
    static inline Channel<> PlayerLoadedAction{"GameManager.PlayerLoadedAction"};
    static inline Channel<> PrepareLevelAction{"GameManager.PrepareLevelAction"};
    static inline Channel<> LevelStartAction{"GameManager.LevelStartAction"};
    static inline Channel<LevelResult> LevelFinishAction{"GameManager.LevelFinishAction"};
};

}  // namespace hunt
