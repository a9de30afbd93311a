// The global channels of PlayerWorld, declared below every layer that raises or hears them.
// PlayerWorld derives from PlayerWorldEvents, so each keeps its name (PlayerWorld::AddedPlayerTaskAction).
#pragma once

#include "engine/signal/Channel.h"

namespace hunt {

struct PlayerWorldEvents {
    /// A task was taken or a taken task changed state.
    static inline Channel<> AddedPlayerTaskAction{"PlayerWorld.AddedPlayerTaskAction"};
    /// A robber was killed; robbers re-read their health and damage.
    static inline Channel<> AddedRobbersLevelAction{"PlayerWorld.AddedRobbersLevelAction"};
};

}  // namespace hunt
