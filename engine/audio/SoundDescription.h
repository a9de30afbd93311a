// How a sound is made: a few tone or noise layers under one ADSR envelope. The game's sounds are
// written this way in content (sounds.json) and synthesised into AudioClips at start-up, so the
// game ships no audio files.
//
// Plain data. Validate() says what is wrong with a description read from content (the loader turns
// that into an error naming the file and entry); AudioClip::Synthesize expects a valid one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hunt {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct ToneLayer {
    Waveform wave = Waveform::Sine;
    /// Hz at the layer's start; for Noise, how often the noise picks a new value (higher = hissier).
    float frequency = 440.0f;
    /// Hz at the layer's end (a sweep); <= 0 keeps `frequency` throughout.
    float endFrequency = 0.0f;
    /// 0..1 share of the mix.
    float volume = 1.0f;
    /// Seconds after the sound starts that the layer comes in (>= 0).
    float start = 0.0f;
    /// Seconds the layer lasts; <= 0 lasts to the end of the sound.
    float duration = 0.0f;
};

/// Attack, decay and release in seconds; sustain is the level (0..1) held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;

    /// Gain 0..1 at `t` seconds into a sound of `length` seconds (the release ends at the end).
    float Evaluate(float t, float length) const;
};

struct SoundDescription {
    /// Longest sound the synthesiser makes (a longer one is a content mistake, not a music track).
    static constexpr float kMaxDuration = 10.0f;

    std::string name;
    /// Seconds, > 0 and <= kMaxDuration.
    float duration = 0.25f;
    /// 0..1 overall loudness.
    float volume = 0.8f;
    Envelope envelope;
    std::vector<ToneLayer> layers;
    /// Picks the noise pattern so a noise sound is the same on every run.
    std::uint32_t seed = 1;

    /// Empty when the description can be synthesised, else what is wrong with it.
    std::string Validate() const;
};

}  // namespace hunt
