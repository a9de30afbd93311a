// The global channels of SoundManager, declared below every layer that raises or hears them.
// SoundManager derives from SoundManagerEvents, so each keeps its name (SoundManager::PlaySomeSoundOnce).
#pragma once

#include <functional>

#include "engine/signal/Channel.h"
#include "game/types/SoundType.h"

namespace hunt {

struct SoundManagerEvents {
    static inline Channel<SoundType> PlaySomeSoundOnce{"SoundManager.PlaySomeSoundOnce"};
    /// Plays while the condition holds (tested as the sound loops).
    static inline Channel<SoundType, std::function<bool()>> PlaySomeSoundContinuous{
        "SoundManager.PlaySomeSoundContinuous"};
    static inline Channel<SoundType> StopSomeSoundNow{"SoundManager.StopSomeSoundNow"};
    static inline Channel<> StopAllSoundNow{"SoundManager.StopAllSoundNow"};
    static inline Channel<> StopAllSoundWithoutMelodyNow{"SoundManager.StopAllSoundWithoutMelodyNow"};
};

}  // namespace hunt
