#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace hunt {

namespace {

constexpr int kChannels = 2;

#if defined(__linux__)
extern "C" void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                const char* /*format*/, ...) {}

// ALSA writes every step of its failed search for a card straight to stderr (nine lines when
// there is none), through a process-wide handler. SDL loads the same library, so the handler set
// here is the one SDL's driver reports through. Held while the output opens; without the library
// (another sound system) it does nothing.
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_ != nullptr) setHandler_(IgnoreAlsaError);
    }
    ~QuietAlsa() {
        if (setHandler_ != nullptr) setHandler_(nullptr);  // ALSA's own handler again
        if (library_ != nullptr) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};
#else
class QuietAlsa {};
#endif

std::uint32_t OpenDevice(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued
    SDL_AudioSpec have{};
    const std::uint32_t device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) error = SDL_GetError();
    return device;
}

std::string CurrentDriver() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "?";
}

}  // namespace

AudioDevice::AudioDevice(Scene& scene) : SceneSystem(scene) {}

AudioDevice::~AudioDevice() { CloseOutput(); }

bool AudioDevice::OpenOutput() {
    if (opener_.joinable() || device_ != 0) return true;
    // Sound will be heard: have every clip's samples made before it is first played.
    AudioClip::SetBackgroundSynthesis(true);
    openDone_ = false;
    opener_ = std::thread([this] {
        const QuietAlsa quiet;
        std::string error;
        std::uint32_t device = 0;
        std::string driver;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            // Only a driver named in SDL_AUDIODRIVER that does not exist gets here.
            openedWarnings_.push_back(std::string("audio: SDL audio did not start (") + SDL_GetError() +
                                      "); sound stays silent");
        } else {
            // A driver that lists no output at all means there is no sound card: nothing to say
            // about that. One that lists some (or cannot tell) and still fails is worth a line.
            const int outputs = SDL_GetNumAudioDevices(0);
            device = OpenDevice(error);
            if (device == 0) {
                if (outputs != 0) {
                    openedWarnings_.push_back("audio: the output did not open (" + error + "); using the dummy driver");
                }
                // The dummy driver paces a device as a real one does, so the rest of the program
                // cannot tell the difference. Started by name: SDL_AUDIODRIVER, even set empty,
                // would outweigh a hint.
                SDL_AudioQuit();
                if (SDL_AudioInit("dummy") == 0) device = OpenDevice(error);
            }
            if (device == 0) {
                openedWarnings_.push_back("audio: the dummy driver failed too (" + std::string(SDL_GetError()) +
                                          "); sound stays silent");
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        if (device != 0) driver = CurrentDriver();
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
