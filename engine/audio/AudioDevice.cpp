#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace hunt {

namespace {

constexpr int kChannels = 2;

bool TryOpen(std::uint32_t& device, std::string& driver, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name != nullptr ? name : "?";
    return true;
}

}  // namespace

AudioDevice::AudioDevice(Scene& scene) : SceneSystem(scene) {}

AudioDevice::~AudioDevice() { CloseOutput(); }

bool AudioDevice::OpenOutput() {
    if (opener_.joinable() || device_ != 0) return true;
    openDone_ = false;
    opener_ = std::thread([this] {
        std::string error;
        std::uint32_t device = 0;
        std::string driver;
        if (!TryOpen(device, driver, error)) {
            // No sound card: the default driver initialises but cannot open a device. The dummy
            // driver still paces a real device, so the rest of the program cannot tell the difference.
            openedWarnings_.push_back("audio: no output device (" + error + "); using the dummy driver");
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            if (!TryOpen(device, driver, error)) {
                openedWarnings_.push_back("audio: dummy driver failed too (" + error + "); sound stays silent");
                device = 0;
                driver.clear();
            }
        }
        openedDevice_ = device;
        openedDriver_ = driver;
        openDone_.store(true, std::memory_order_release);
    });
    return true;
}

void AudioDevice::FinishOpening(bool wait) const {
    if (!opener_.joinable()) return;
    if (!wait && !openDone_.load(std::memory_order_acquire)) return;
    opener_.join();
    // Told here, on the main thread, where the log's sink lives.
    for (const std::string& warning : openedWarnings_) Debug::LogWarning(warning);
    openedWarnings_.clear();
    device_ = openedDevice_;
    driver_ = openedDriver_;
    if (device_ != 0) {
        subsystemUp_ = true;
        SDL_PauseAudioDevice(device_, 0);
    }
}

bool AudioDevice::hasOutput() const {
    FinishOpening(true);
    return device_ != 0;
}

const std::string& AudioDevice::driverName() const {
    FinishOpening(true);
    return driver_;
}

void AudioDevice::CloseOutput() {
    FinishOpening(true);
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
    driver_.clear();
}

void AudioDevice::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioDevice::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioDevice::Mix(float* stereo, int frames) const {
    std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    if (AudioListener::pause) return;
    const double secondsPerFrame = 1.0 / AudioClip::kSampleRate;
    auto addVoice = [&](const AudioClip& clip, double start, float gain, float pitch, bool looping) {
        const double length = clip.length();
        for (int i = 0; i < frames; ++i) {
            double t = start + i * secondsPerFrame * pitch;
            if (t >= length) {
                if (!looping) break;
                t = std::fmod(t, length);
            }
            const float s = clip.SampleAt(t) * gain;
            stereo[i * kChannels] += s;
            stereo[i * kChannels + 1] += s;
        }
    };
    for (const AudioSource* source : sources_) {
        if (source->mute) continue;
        const float gain = source->volume * AudioListener::volume;
        const float pitch = source->pitch > 0.0f ? source->pitch : 0.0f;
        if (source->playing_ && source->clip) addVoice(*source->clip, source->time, gain, pitch, source->loop);
        for (const auto& shot : source->oneShots_) addVoice(*shot.clip, shot.time, gain * shot.volume, pitch, false);
    }
    // Soft clip: many overlapping hits should get louder gently, never wrap or crackle.
    for (int i = 0; i < frames * kChannels; ++i) stereo[i] = std::tanh(stereo[i]);
}

void AudioDevice::Step(FrameStep step) {
    if (step != FrameStep::Audio) return;
    const float seconds = AudioListener::pause ? 0.0f : Time::unscaledDeltaTime;
    FinishOpening(false);
    if (device_ != 0) {
        const double bytesPerFrame = sizeof(float) * kChannels;
        const double queuedFrames = SDL_GetQueuedAudioSize(device_) / bytesPerFrame;
        pendingFrames_ += static_cast<double>(seconds) * AudioClip::kSampleRate;
        int frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        // After a stall the queue has run dry: top it up so the speaker does not stutter; when the
        // loop runs ahead of the speaker, skip a bit instead of letting latency grow.
        const double target = kQueueSeconds * AudioClip::kSampleRate;
        if (queuedFrames + frames < target * 0.5) frames = static_cast<int>(target - queuedFrames);
        if (queuedFrames > target * 3.0) frames = 0;
        if (frames > 0) {
            mixBuffer_.resize(static_cast<std::size_t>(frames) * kChannels);
            Mix(mixBuffer_.data(), frames);
            SDL_QueueAudio(device_, mixBuffer_.data(), static_cast<std::uint32_t>(mixBuffer_.size() * sizeof(float)));
        }
    }
    if (seconds <= 0.0f) return;
    for (AudioSource* source : sources_) source->Advance(seconds);
}

}  // namespace hunt
