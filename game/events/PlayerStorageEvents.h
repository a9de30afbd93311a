// The global channels of PlayerStorage, declared below every layer that raises or hears them.
// PlayerStorage derives from PlayerStorageEvents, so each keeps its name (PlayerStorage::ClearedGameDataAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct PlayerStorageEvents {
    /// A fresh record was made and its inventory cleared. Nothing listens today.
    static inline Channel<> ClearedGameDataAction{"PlayerStorage.ClearedGameDataAction"};
};

}  // namespace hunt
