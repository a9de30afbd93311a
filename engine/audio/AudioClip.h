// A sound ready to play: mono float samples at a fixed sample rate.
//
// Lifecycle: made once (synthesised from a SoundDescription, or from samples) and shared by every
// AudioSource that plays it (std::shared_ptr), so a clip outlives any scene that uses it. A
// synthesised clip knows its length at once and makes its samples on a background thread, so
// loading every sound costs the start-up nothing; the first read of its samples waits for them
// (or makes them there and then, if the background has not got to it yet). The samples are the
// same whichever thread makes them. The background works only once an output wants sound
// (SetBackgroundSynthesis, which opening an audio output does): a headless run or a test never
// reads most samples, so it makes only those it reads, when it reads them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/SoundDescription.h"

namespace hunt {

class AudioClip {
public:
    /// Sample rate of synthesised clips and of the mixer's output.
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kSampleRate);

    /// The description's sound. Asserts the description is valid (check content with Validate()).
    static std::shared_ptr<AudioClip> Synthesize(const SoundDescription& description);
    /// Lets the background thread make the samples of every clip synthesised so far and from now on
    /// (on), or stops it taking more (off; a clip it is making is finished). Off at start.
    static void SetBackgroundSynthesis(bool on);

    const std::string& name() const { return name_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(count_) / static_cast<float>(frequency_); }
    /// Samples per second.
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const {
        Wait();
        return samples_;
    }
    /// The sample at `seconds` into the clip, linearly interpolated; 0 outside the clip.
    float SampleAt(double seconds) const;
    /// The samples have been made (a clip made from samples always has them).
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    ~AudioClip();

private:
    friend class ClipSynthesizer;
    struct Pending;

    AudioClip(std::string name, std::size_t count, int frequency, std::unique_ptr<Pending> pending);
    void Wait() const;
    /// Makes the samples if nobody has started on them; true when this call made them.
    bool Make() const;

    std::string name_;
    mutable std::vector<float> samples_;
    std::size_t count_;
    int frequency_;
    mutable std::atomic<bool> ready_{true};
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    mutable std::unique_ptr<Pending> pending_;  // the description, until the samples are made
    mutable bool started_ = false;
};

}  // namespace hunt
