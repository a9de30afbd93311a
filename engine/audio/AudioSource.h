// Plays clips on an object: one main clip (Play/Stop, optionally looping) and any number of
// fire-and-forget one-shots on top.
//
// Play heads run on frame time (real, unscaled), advanced by the scene's AudioDevice in the audio
// step, so `isPlaying()` and `time` are the same with a sound card, SDL's dummy driver or no audio
// at all. A clip that is not looping stops by itself at its end (time goes back to 0).
//
// Lifecycle: registers with the scene's AudioDevice while enabled; disabling it stops everything it
// plays. `playOnAwake` starts the clip each time it becomes enabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace hunt {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// 0..1
    float volume = 1.0f;
    /// Playback rate (1 = as made, 2 = an octave up and twice as fast); > 0.
    float pitch = 1.0f;
    bool loop = false;
    /// Plays on but is not heard.
    bool mute = false;
    bool playOnAwake = false;
    /// Seconds into the main clip; set it to seek.
    float time = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    /// Starts the main clip from the beginning (restarts it if playing). No clip: nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `oneShot` once over whatever is playing, at `volumeScale` x volume. Stop() and
    /// disabling end one-shots too. Ignored while the source is disabled.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    /// The main clip is playing (not paused) or a one-shot is still sounding.
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    std::size_t oneShotCount() const { return oneShots_.size(); }

    const char* TypeName() const override { return "AudioSource"; }

private:
    friend class AudioDevice;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        float time = 0.0f;
    };

    /// Moves every play head on by `seconds` of real time and retires what ended.
    void Advance(float seconds);

    std::vector<OneShot> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace hunt
