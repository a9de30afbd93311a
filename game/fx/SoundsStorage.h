// The game's sound records: for each SoundType its volume and the clips one of which is picked at
// random on each play. Clips are synthesised from the descriptions in content/sounds.json, so the
// game ships no audio files.
//
// Lifecycle: loaded once at start-up (Load) and kept for the whole run; the SoundManager holds a
// pointer to it, and scene controls may play sounds through it (SomeSoundPlay...).
//
// File layout:
//   { "someSounds": [ { "soundType": "ButtonClick", "soundVolume": 0.5,
//       "audioClip": [ { "name", "duration", "volume", "seed",                    (name, seed optional)
//                        "envelope": { "attack", "decay", "sustain", "release" }, (optional)
//                        "layers": [ { "wave", "frequency", "endFrequency", "volume",
//                                      "start", "duration" } ] } ] } ] }
// In a layer only "frequency" is required; the rest take SoundDescription's defaults. Each type may
// have one record only (a second one would never play), None is not a sound, and a record needs at
// least one clip. A problem throws ContentError naming the file, the entry and what is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/ContentLoader.h"
#include "game/types/SoundType.h"

namespace hunt {

struct SomeSound {
    SoundType soundType = SoundType::None;
    /// 0..1, the source volume while it plays.
    float soundVolume = 1.0f;
    /// Each play picks one at random; empty plays nothing.
    std::vector<std::shared_ptr<AudioClip>> audioClip;
};

class SoundsStorage {
public:
    static constexpr const char* kFileName = "sounds.json";

    std::vector<SomeSound> someSounds;

    /// Reads and synthesises `<contentDirectory>/sounds.json`. Throws ContentError.
    static SoundsStorage Load(const std::filesystem::path& contentDirectory);
    /// The same from text; `label` names the file in errors. Throws ContentError.
    static SoundsStorage Parse(std::string_view text, const std::string& label = kFileName);
    static SoundsStorage FromJson(const OrderedJson& root, const std::string& label);

    /// The first record of `type`, or null.
    const SomeSound* GetConcreteSound(SoundType type) const;

    /// Raise the sound manager's play channels, for controls that only know this asset.
    void SomeSoundPlay(SoundType type) const;
    void SomeSoundPlayContinuous(SoundType type, std::function<bool()> condition) const;
};

}  // namespace hunt
