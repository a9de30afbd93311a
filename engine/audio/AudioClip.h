// A sound ready to play: mono float samples at a fixed sample rate.
//
// Lifecycle: made once (synthesised from a SoundDescription, or from samples) and shared by every
// AudioSource that plays it (std::shared_ptr), so a clip outlives any scene that uses it.
#pragma once

#include <memory>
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

    const std::string& name() const { return name_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }
    /// Samples per second.
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const { return samples_; }
    /// The sample at `seconds` into the clip, linearly interpolated; 0 outside the clip.
    float SampleAt(double seconds) const;

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

}  // namespace hunt
