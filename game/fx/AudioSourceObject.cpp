/*
 * Plays one sound at a time and stays busy until it is over. PlaySound sets up the source and, for
 * a sound that does not loop, starts CheckFoRelease, which polls playback and ends in StopSound. A
 * looping sound gets no such check and stays busy until StopSound is called or another sound
 * replaces it.
 */
#include "game/fx/AudioSourceObject.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace hunt {

void AudioSourceObject::Awake() { audioSource_ = GetComponent<AudioSource>(); }

AudioSource& AudioSourceObject::audioSource() {
    if (audioSource_ == nullptr) audioSource_ = GetComponent<AudioSource>();
    HUNT_ASSERT(audioSource_ != nullptr,
                "AudioSourceObject needs an AudioSource on the same object; add one in the source template");
    return *audioSource_;
}

void AudioSourceObject::PlaySound(const SomeSound* someSound, bool isLoop) {
    // Returns before touching anything, so a sound already playing goes on.
    if (someSound == nullptr || someSound->audioClip.empty()) return;
    AudioSource& source = audioSource();
    // A sound replaced before its check ran must not be freed by that old check.
    StopRoutine(releaseCheck_);
    releaseCheck_ = {};
    source.loop = isLoop;
    isBusy_ = true;
    sourceSoundType_ = someSound->soundType;
    const int index = Random::Range(0, static_cast<int>(someSound->audioClip.size()));
    source.clip = someSound->audioClip[static_cast<std::size_t>(index)];
    source.volume = someSound->soundVolume;
    if (source.clip) source.Play();
    if (!isLoop) releaseCheck_ = StartRoutine(CheckFoRelease());
}

void AudioSourceObject::StopSound() {
    StopRoutine(releaseCheck_);
    releaseCheck_ = {};
    AudioSource& source = audioSource();
    source.Stop();
    sourceSoundType_ = SoundType::None;
    source.loop = false;
    isBusy_ = false;
}

Routine AudioSourceObject::CheckFoRelease() {
    while (audioSource().isPlaying()) {
        // Waits in real time, so polling continues while game time is stopped. The object can stay
        // busy for about one delay after the clip ends.
        co_await WaitSecondsRealtime(static_cast<float>(dellayToCheskSoundMs) / 1000.0f);
    }
    // Cleared first, because StopSound would otherwise try to stop the very routine that is
    // calling it.
    releaseCheck_ = {};
    StopSound();
}

}  // namespace hunt
