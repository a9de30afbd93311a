// Plays music and sounds by type. This header holds the sound channels and the two global
// switches every part of the game may use; the manager component itself listens to them.
#pragma once

#include <functional>

#include "engine/signal/Channel.h"
#include "game/fx/SoundType.h"

namespace hunt {

class SoundManager {
public:
    /// Music and sounds switches; true until the player's settings are applied.
    static inline bool CanPlayMusic = true;
    static inline bool CanPlaySounds = true;

    static inline Channel<SoundType> PlaySomeSoundOnce{"SoundManager.PlaySomeSoundOnce"};
    /// Plays while the condition holds (tested as the sound loops).
    static inline Channel<SoundType, std::function<bool()>> PlaySomeSoundContinuous{
        "SoundManager.PlaySomeSoundContinuous"};
    static inline Channel<SoundType> StopSomeSoundNow{"SoundManager.StopSomeSoundNow"};
    static inline Channel<> StopAllSoundNow{"SoundManager.StopAllSoundNow"};
    static inline Channel<> StopAllSoundWithoutMelodyNow{"SoundManager.StopAllSoundWithoutMelodyNow"};
};

}  // namespace hunt
