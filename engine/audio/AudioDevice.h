// The scene's mixer: advances every AudioSource's play heads in the audio step and, when an output
// is open, mixes what they play into an SDL2 audio device.
//
// Without OpenOutput() (headless runs, tests) it is a silent device: play heads still run on frame
// time, so isPlaying and clip lengths stay true. OpenOutput() tries the system's audio driver and,
// when that cannot open a device (no sound card: ALSA initialises but opening fails), SDL's dummy
// driver; if even that fails it stays silent and says why in the log. A machine without a sound
// card starts without a word on the terminal: ALSA's own error lines are held back while the
// output opens, and the fall back to the dummy driver is logged only when the driver did list an
// output that then would not open.
//
// Lifecycle: created by Scene::GetSystem on the first AudioSource's OnEnable (or by the window app,
// which calls OpenOutput before building the scene); closes its device when the scene goes.
// Opening goes on in the background (finding out there is no sound card can take a tenth of a
// second), so the first frame does not wait for it; the audio step starts mixing once it is open,
// and asking about the device (hasOutput, driverName) waits for the open to finish.
// Mixing happens on the main thread and is queued (SDL_QueueAudio), so there is no audio thread
// sharing game state.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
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

    /// Starts opening the speaker output; false only when it is known at once that it cannot
    /// open. Whether it did shows in hasOutput().
    bool OpenOutput();
    void CloseOutput();
    /// A device (possibly the dummy one) is open; waits for an open still going on.
    bool hasOutput() const;
    /// The SDL driver in use ("pulseaudio", "alsa", "dummy"), empty when silent; waits likewise.
    const std::string& driverName() const;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    /// Mixes `frames` stereo frames (interleaved L R) of what plays now, without advancing.
    void Mix(float* stereo, int frames) const;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "AudioDevice"; }

private:
    /// Takes over the device once the background open is over (waiting for it with `wait`).
    void FinishOpening(bool wait) const;

    std::vector<AudioSource*> sources_;
    std::vector<float> mixBuffer_;
    mutable std::string driver_;
    mutable std::uint32_t device_ = 0;
    double pendingFrames_ = 0.0;  // fractional frames carried between steps
    mutable bool subsystemUp_ = false;
    // The background open and what it found.
    mutable std::thread opener_;
    mutable std::atomic<bool> openDone_{false};
    std::uint32_t openedDevice_ = 0;
    std::string openedDriver_;
    mutable std::vector<std::string> openedWarnings_;
};

}  // namespace hunt
