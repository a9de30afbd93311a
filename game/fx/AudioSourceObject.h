// One pooled audio source of the SoundManager: plays one sound record at a time and tells the pool
// whether it is free.
//
// Lifecycle: created by the SoundManager from its source template (an object carrying an
// AudioSource and this component), never destroyed while the manager lives. Free (IsBusy false,
// type None) until PlaySound; a one-shot frees itself at the first end-of-clip check that finds the
// clip over, a looping sound stays busy until StopSound. The check is a routine on this object, so
// destroying the object ends it and leaves the source as it was.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/fx/SoundsStorage.h"

namespace hunt {

class AudioSourceObject : public Component {
public:
    /// Milliseconds between end-of-clip checks (> 0); a finished one-shot is freed up to this late.
    int dellayToCheskSoundMs = 250;

    void Awake() override;

    /// Plays one clip of `someSound` picked at random. Null or without clips: nothing (stays free).
    void PlaySound(const SomeSound* someSound, bool isLoop);
    void StopSound();

    SoundType SourceSoundType() const { return sourceSoundType_; }
    bool IsBusy() const { return isBusy_; }
    /// The engine source it drives (from the same object).
    AudioSource& audioSource();

    const char* TypeName() const override { return "AudioSourceObject"; }

private:
    Routine CheckFoRelease();

    AudioSource* audioSource_ = nullptr;
    SoundType sourceSoundType_ = SoundType::None;
    bool isBusy_ = false;
    RoutineHandle releaseCheck_;
};

}  // namespace hunt
