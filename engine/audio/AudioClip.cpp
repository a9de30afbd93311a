/*
 * Turns sound descriptions into samples and settles which thread does the work. Synthesize()
 * returns a clip that has a length but no samples yet, and queues it for one background worker.
 * The worker and any reader arriving through Wait() both call Make(), where started_ lets only the
 * first one through. Samples are stored before ready_ is set, so a reader that sees ready_ can use
 * them without the lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <thread>

#include "engine/core/Assert.h"

namespace hunt {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Unsigned arithmetic wraps by definition, so a given input hashes alike on whichever thread runs
// it. Zero maps to zero.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Noise in -1..1 that holds a value per period of `frequency` and blends to the next, so its
// frequency setting shapes the colour of the hiss.
float NoiseAt(std::uint32_t seed, double phase) {
    const double floorPhase = std::floor(phase);
    const auto i = static_cast<std::uint32_t>(static_cast<std::int64_t>(floorPhase));
    const float f = static_cast<float>(phase - floorPhase);
    // The low 16 bits, 0..65535, divided by 32767.5 give 0..2, then -1..1. The next period's a is
    // this period's b, so the noise has no jumps.
    const float a = static_cast<float>(Hash(seed ^ (i * 0x9E3779B1U)) & 0xFFFFU) / 32767.5f - 1.0f;
    const float b = static_cast<float>(Hash(seed ^ ((i + 1U) * 0x9E3779B1U)) & 0xFFFFU) / 32767.5f - 1.0f;
    return a + (b - a) * f;
}

float Wave(Waveform wave, double phase, std::uint32_t seed) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return cycle < 0.5 ? 0.8f : -0.8f;  // squares sound louder: tame them
        case Waveform::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0) * 0.8f;
        case Waveform::Noise:
            // Takes the full phase: the wrapped cycle would repeat the same stretch of noise every
            // period.
            return NoiseAt(seed, phase);
    }
    return 0.0f;
}

}  // namespace

// With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and length 1, the level is 0.5 at t = 0.05,
// 0.75 at 0.15 and 0.25 at 0.9.
float Envelope::Evaluate(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    const float releaseStart = std::max(0.0f, length - release);
    float level;
    if (attack > 0.0f && t < attack) {
        level = t / attack;
    } else if (decay > 0.0f && t < attack + decay) {
        level = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
    } else {
        level = sustain;
    }
    // Scales whatever level was reached, so a release overlapping the attack or decay still fades
    // to zero.
    if (release > 0.0f && t >= releaseStart) level *= (length - t) / release;
    return std::clamp(level, 0.0f, 1.0f);
}

// Returns the first problem found, or an empty string. Tests of the form !(x >= 0) also reject
// NaN, for which the comparison is false.
std::string SoundDescription::Validate() const {
    if (!(duration > 0.0f) || duration > kMaxDuration) {
        return "duration must be above 0 and at most " + std::to_string(kMaxDuration) + " seconds";
    }
    if (!(volume >= 0.0f && volume <= 1.0f)) return "volume must be 0..1";
    if (layers.empty()) return "needs at least one layer";
    const Envelope& e = envelope;
    if (!(e.attack >= 0.0f && e.decay >= 0.0f && e.release >= 0.0f)) return "envelope times must be >= 0";
    if (!(e.sustain >= 0.0f && e.sustain <= 1.0f)) return "envelope sustain must be 0..1";
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ToneLayer& l = layers[i];
        const std::string which = "layer " + std::to_string(i) + ": ";
        if (!(l.frequency > 0.0f && l.frequency <= 20000.0f)) return which + "frequency must be 0..20000 Hz";
        // Zero or below passes: synthesis then holds the starting frequency.
        if (l.endFrequency > 20000.0f) return which + "endFrequency must be at most 20000 Hz";
        if (!(l.volume >= 0.0f && l.volume <= 1.0f)) return which + "volume must be 0..1";
        if (!(l.start >= 0.0f) || l.start >= duration) return which + "start must be within the sound";
    }
    return {};
}

namespace {

std::vector<float> SynthesizeSamples(const SoundDescription& d, std::size_t count) {
    const int rate = AudioClip::kSampleRate;
    std::vector<float> samples(count, 0.0f);
    for (std::size_t li = 0; li < d.layers.size(); ++li) {
        const ToneLayer& layer = d.layers[li];
        const float layerEnd = layer.duration > 0.0f ? std::min(d.duration, layer.start + layer.duration) : d.duration;
        const float layerLength = layerEnd - layer.start;
        if (layerLength <= 0.0f) continue;
        const float endHz = layer.endFrequency > 0.0f ? layer.endFrequency : layer.frequency;
        const auto first = static_cast<std::size_t>(layer.start * static_cast<float>(rate));
        const auto last = std::min(count, static_cast<std::size_t>(layerEnd * static_cast<float>(rate)));
        // Mixing in the layer index gives noise layers of one sound different seeds, while the
        // same description still yields the same samples.
        const std::uint32_t seed = Hash(d.seed * 7919U + static_cast<std::uint32_t>(li));
        double phase = 0.0;
        for (std::size_t i = first; i < last; ++i) {
            const float local = static_cast<float>(i - first) / static_cast<float>(rate);
            // Exponential sweep: pitch changes sound even to the ear across octaves.
            const double hz = layer.frequency * std::pow(static_cast<double>(endHz / layer.frequency),
                                                         static_cast<double>(local / layerLength));
            // Adding up the phase keeps the wave continuous while the pitch moves. Halfway through
            // a 200 to 800 Hz sweep hz is 400, not 500.
            phase += hz / rate;
            // A short fade at each layer edge keeps late-starting layers from clicking.
            const float edge = std::min({1.0f, local / 0.002f, (layerLength - local) / 0.002f});
            // Rounding can put the last sample just past the layer's end, where edge would turn
            // negative and flip the wave.
            samples[i] += Wave(layer.wave, phase, seed) * layer.volume * std::max(edge, 0.0f);
        }
    }
    // Taken from the sample count, not the description, so the release ends with the samples that
    // exist.
    const float length = static_cast<float>(count) / static_cast<float>(rate);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The envelope shapes the sum of the layers, which can exceed 1 before the clamp.
        samples[i] = std::clamp(samples[i] * d.envelope.Evaluate(t, length) * d.volume, -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace

struct AudioClip::Pending {
    SoundDescription description;
};

/// One background thread making the samples of synthesised clips in the order they were asked for,
/// while it is let. It holds each waiting clip, and stops (leaving the rest to be made when read)
/// when the program ends.
class ClipSynthesizer {
public:
    static ClipSynthesizer& Instance() {
        static ClipSynthesizer worker;
        return worker;
    }
    void Add(std::shared_ptr<const AudioClip> clip) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(clip));
            // Started under the lock, so two callers cannot both find no thread and start one
            // each.
            StartIfWanted();
        }
        wake_.notify_one();
    }
    void Let(bool on) {
        {
            const std::lock_guard lock(mutex_);
            let_ = on;
            StartIfWanted();
        }
        wake_.notify_one();
    }
    ~ClipSynthesizer() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_one();
        // Joined after the lock is released, since the worker needs the mutex to see stop_. A clip
        // already being made is finished first.
        if (thread_.joinable()) thread_.join();
    }

private:
    // Called with the lock held.
    void StartIfWanted() {
        if (let_ && !queue_.empty() && !thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    void Run() {
        for (;;) {
            // Scoped to one round, so the worker holds no clip while it waits for the next.
            std::shared_ptr<const AudioClip> clip;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || (let_ && !queue_.empty()); });
                if (stop_) return;
                clip = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs without the queue's lock, so Add() is not held up by synthesis. Returns at once
            // if a reader has already claimed the clip.
            clip->Make();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const AudioClip>> queue_;
    std::thread thread_;
    bool stop_ = false;
    bool let_ = false;
};

// count_ reads the member samples_, which is declared before it and so already filled. ready_
// keeps its default of true, so Wait() never reaches Make() here.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), count_(samples_.size()), frequency_(frequency) {
    HUNT_ASSERT(frequency_ > 0, "AudioClip needs a positive sample rate");
}

AudioClip::AudioClip(std::string name, std::size_t count, int frequency, std::unique_ptr<Pending> pending)
    : name_(std::move(name)), count_(count), frequency_(frequency), ready_(false), pending_(std::move(pending)) {}

// Defined here because destroying the unique_ptr needs the complete Pending type.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Synthesize(const SoundDescription& d) {
    const std::string problem = d.Validate();
    HUNT_ASSERT(problem.empty(), "synthesising an invalid SoundDescription; check it with Validate() when loading");
    // 0.5 seconds gives 22050 samples. A duration under half a sample rounds to an empty clip.
    const auto count = static_cast<std::size_t>(std::lround(d.duration * static_cast<float>(kSampleRate)));
    std::shared_ptr<AudioClip> clip(new AudioClip(d.name, count, kSampleRate, std::make_unique<Pending>(Pending{d})));
    // The queue shares ownership, so a waiting clip stays alive even if the caller drops it.
    ClipSynthesizer::Instance().Add(clip);
    return clip;
}

void AudioClip::SetBackgroundSynthesis(bool on) { ClipSynthesizer::Instance().Let(on); }

bool AudioClip::Make() const {
    std::unique_ptr<Pending> pending;
    {
        const std::lock_guard lock(mutex_);
        // False means claimed by someone, not finished; Wait() must still block on done_.
        if (started_) return false;
        started_ = true;
        pending = std::move(pending_);
    }
    // Done outside the lock, as pending now belongs to this call alone.
    std::vector<float> made = SynthesizeSamples(pending->description, count_);
    {
        const std::lock_guard lock(mutex_);
        samples_ = std::move(made);
        // Set under the mutex so that a waiter cannot miss the notification between testing ready_
        // and going to sleep.
        ready_.store(true, std::memory_order_release);
    }
    done_.notify_all();
    return true;
}

void AudioClip::Wait() const {
    if (ready_.load(std::memory_order_acquire)) return;
    if (Make()) return;  // the background had not started on it: make it here
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return ready_.load(std::memory_order_acquire); });
}

float AudioClip::SampleAt(double seconds) const {
    Wait();
    const double position = seconds * frequency_;
    // Tested before the cast, because converting a negative value to an unsigned type is
    // undefined.
    if (position < 0.0 || samples_.empty()) return 0.0f;
    const auto i = static_cast<std::size_t>(position);
    if (i >= samples_.size()) return 0.0f;
    const float f = static_cast<float>(position - static_cast<double>(i));
    const float a = samples_[i];
    // The last sample blends towards silence. In a 10 Hz clip, 0.25 seconds is position 2.5,
    // halfway between samples 2 and 3.
    const float b = i + 1 < samples_.size() ? samples_[i + 1] : 0.0f;
    return a + (b - a) * f;
}

}  // namespace hunt
