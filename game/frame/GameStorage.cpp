/*
 * Gives the same storage pointer to the balance and to the enemies balance nested in it, as each
 * keeps its own.
 */
#include "game/frame/GameStorage.h"

#include "game/player/PlayerStorage.h"

namespace hunt {

void GameStorage::ConnectPlayerStorage(PlayerStorage& playerStorage) {
    gameParameters.Balance.playerStorageSO = &playerStorage;
    gameParameters.Balance.EnemiesBalance.playerStorageSO = &playerStorage;
}

}  // namespace hunt
