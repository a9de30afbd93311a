// The end of a game run as the player's record sees it: the last line the program prints and its
// exit code.
//
// Called once the scene is gone, so every save point has had its turn. A change the last save
// point could not write (a full disk) is tried once more; when that fails too, the run's progress
// is lost, which is said on err and exits 1. A record the store could not read was left as it is
// by the game; that is an error too. A run that ended before the record was loaded saved nothing
// and says so, which is fine.
#pragma once

#include <ostream>

#include "engine/store/PrefsStore.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

int FinishRun(PrefsStore& store, const PlayerStorage& storage, long frames, std::ostream& out, std::ostream& err);

}  // namespace hunt
