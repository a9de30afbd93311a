// The player's music, sound and vibration switches as the running game obeys them, copied from
// the record whenever it is loaded or a setting changes.
//
// Static for the whole run. The record itself stays plain data: the loader (PromoPanelController)
// and the settings drawer (InfoBarController) call Apply with it, and the sound manager reads the
// two sound switches through SoundManager::CanPlayMusic and CanPlaySounds.
#pragma once

namespace hunt {

class PlayerData;

class PlayerSettings {
public:
    /// True until a record is applied.
    static inline bool CanPlayMusic = true;
    static inline bool CanPlaySounds = true;

    /// Copies the record's music, sound and vibration settings to the switches
    /// (VibrationController::CanVibration for vibration).
    static void Apply(const PlayerData& record);
};

}  // namespace hunt
