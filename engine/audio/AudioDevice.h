// The scene's mixer: advances every AudioSource's play heads in the audio step and, when an output
// is open, mixes what they play into an SDL2 audio device.
//
// Without OpenOutput() (headless runs, tests) it is a silent device: play heads still run on frame
// time, so isPlaying and clip lengths stay true. OpenOutput() tries the system's audio driver and,
// when that cannot open a device (no sound card: ALSA initialises but opening fails), SDL's dummy
// driver; if even that fails it stays silent and says why in the log.
//
// Lifecycle: created by Scene::GetSystem on the first AudioSource's OnEnable (or by the window app,
// which calls OpenOutput before building the scene); closes its device when the scene goes.
// Mixing happens on the main thread and is queued (SDL_QueueAudio), so there is no audio thread
// sharing game state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace hunt {

class AudioSource;

class AudioDevice : public SceneSystem {
public:
    /// Seconds of sound kept queued ahead of the speaker: enough to ride over a slow frame.
    static constexpr float kQueueSeconds = 0.08f;

    explicit AudioDevice(Scene& scene);
    ~AudioDevice() override;

    /// Opens the speaker output; true when a device (possibly the dummy one) is open.
    bool OpenOutput();
    void CloseOutput();
    bool hasOutput() const { return device_ != 0; }
    /// The SDL driver in use ("pulseaudio", "alsa", "dummy"), empty when silent.
    const std::string& driverName() const { return driver_; }

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    /// Mixes `frames` stereo frames (interleaved L R) of what plays now, without advancing.
    void Mix(float* stereo, int frames) const;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "AudioDevice"; }

private:
    std::vector<AudioSource*> sources_;
    std::vector<float> mixBuffer_;
    std::string driver_;
    std::uint32_t device_ = 0;
    double pendingFrames_ = 0.0;  // fractional frames carried between steps
    bool subsystemUp_ = false;
};

}  // namespace hunt
