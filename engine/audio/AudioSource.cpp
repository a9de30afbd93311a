/*
 * Keeps the play heads of one main clip and a list of overlapping one-shots. Enabling registers
 * the source with the scene's AudioDevice; Advance then moves the heads and retires what has
 * ended, and disabling stops everything before the source leaves the device's list.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"

namespace hunt {

void AudioSource::OnEnable() {
    scene().GetSystem<AudioDevice>().Register(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioDevice* device = scene().FindSystem<AudioDevice>()) device->Unregister(*this);
}

void AudioSource::Play() {
    if (!clip || clip->length() <= 0.0f) return;
    time = 0.0f;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        playing_ = true;
        paused_ = false;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || oneShot->length() <= 0.0f || !isActiveAndEnabled()) return;
    oneShots_.push_back(OneShot{std::move(oneShot), volumeScale, 0.0f});
}

void AudioSource::Advance(float seconds) {
    const float step = seconds * (pitch > 0.0f ? pitch : 0.0f);
    if (playing_ && clip) {
        time += step;
        const float length = clip->length();
        if (time >= length) {
            if (loop) {
                // Keeps the overshoot so the loop holds its rhythm: a 2.0 s clip whose head
                // reaches 2.1 goes on from 0.1.
                time = std::fmod(time, length);
            } else {
                playing_ = false;
                time = 0.0f;
            }
        }
    }
    // One-shots share the source's pitch but not its pause: they run on while the main clip is
    // held.
    for (auto& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
}

}  // namespace hunt
