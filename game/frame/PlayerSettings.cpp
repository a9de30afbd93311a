/*
 * Copies values rather than keeping the record, so a later change to it has no effect until Apply
 * runs again.
 */
#include "game/frame/PlayerSettings.h"

#include "game/frame/VibrationController.h"
#include "game/player/PlayerData.h"

namespace hunt {

void PlayerSettings::Apply(const PlayerData& record) {
    CanPlayMusic = record.IsMusicOn;
    CanPlaySounds = record.IsSoundOn;
    VibrationController::CanVibration = record.IsVibrationOn;
}

}  // namespace hunt
