/*
 * Reads the sound records from JSON, checks them and synthesises their clips, then answers lookups
 * by type. Load and Parse differ only in where the text comes from; both end in FromJson, which
 * walks records, then clips, then layers and envelopes. Problems are reported on the node that
 * caused them, so the label and node position travel down with the data. The two play methods do
 * not touch the stored records: they raise the SoundManager's channels, and an enabled manager
 * looks the record up in the storage it was given.
 */
#include "game/fx/SoundsStorage.h"

#include <array>
#include <limits>
#include <utility>

#include "game/fx/SoundManager.h"

namespace hunt {

// The synthesiser's waveforms as the sounds file names them. Only this file reads them by name.
template <>
struct EnumMembers<Waveform> {
    // The size is spelled out, so a new waveform needs both a row and a higher count; an extra row
    // alone does not compile.
    static constexpr std::array<EnumMember<Waveform>, 5> kMembers{{
        {Waveform::Sine, "Sine"},
        {Waveform::Square, "Square"},
        {Waveform::Triangle, "Triangle"},
        {Waveform::Saw, "Saw"},
        {Waveform::Noise, "Noise"},
    }};
};

namespace {

constexpr float kMaxHz = 20000.0f;

// Optional numbers pass the field's current value as the fallback, which keeps the defaults in
// ToneLayer alone. The frequency is the one number read without a fallback.
ToneLayer ReadLayer(const ContentNode& node) {
    node.ExpectObject({"wave", "frequency", "endFrequency", "volume", "start", "duration"});
    ToneLayer layer;
    if (node.Has("wave")) layer.wave = node.Enum<Waveform>("wave");
    layer.frequency = node.Float("frequency", 0.0f, kMaxHz);
    // The range check above admits 0, so zero is refused separately. Writing it as a negated
    // comparison also catches NaN, for which every comparison is false.
    if (!(layer.frequency > 0.0f)) node.Member("frequency").Fail("must be above 0 Hz");
    layer.endFrequency = node.Float("endFrequency", 0.0f, kMaxHz, layer.endFrequency);
    layer.volume = node.Float("volume", 0.0f, 1.0f, layer.volume);
    layer.start = node.Float("start", 0.0f, SoundDescription::kMaxDuration, layer.start);
    layer.duration = node.Float("duration", 0.0f, SoundDescription::kMaxDuration, layer.duration);
    return layer;
}

Envelope ReadEnvelope(const ContentNode& node) {
    node.ExpectObject({"attack", "decay", "sustain", "release"});
    Envelope e;
    e.attack = node.Float("attack", 0.0f, SoundDescription::kMaxDuration, e.attack);
    e.decay = node.Float("decay", 0.0f, SoundDescription::kMaxDuration, e.decay);
    e.sustain = node.Float("sustain", 0.0f, 1.0f, e.sustain);
    e.release = node.Float("release", 0.0f, SoundDescription::kMaxDuration, e.release);
    return e;
}

std::shared_ptr<AudioClip> ReadClip(const ContentNode& node, SoundType type, std::size_t index) {
    node.ExpectObject({"name", "duration", "volume", "seed", "envelope", "layers"});
    SoundDescription d;
    // The index serves only to name unnamed clips: the third clip of a record has index 2 and gets
    // a name ending in "_2".
    d.name = node.Has("name") ? node.String("name") : std::string(ToString(type)) + "_" + std::to_string(index);
    d.duration = node.Float("duration", 0.0f, SoundDescription::kMaxDuration);
    if (!(d.duration > 0.0f)) node.Member("duration").Fail("must be above 0 seconds");
    d.volume = node.Float("volume", 0.0f, 1.0f, d.volume);
    // The lower bound of 0 makes the cast to unsigned lossless. Without a seed in the file, the
    // value is 1.
    d.seed = static_cast<std::uint32_t>(node.Int("seed", 0, std::numeric_limits<int>::max(), 1));
    if (node.Has("envelope")) d.envelope = ReadEnvelope(node.Member("envelope"));
    const ContentNode layers = node.ListMember("layers");
    if (layers.Size() == 0) layers.Fail("needs at least one layer");
    for (std::size_t i = 0; i < layers.Size(); ++i) {
        const ContentNode layerNode = layers.At(i);
        d.layers.push_back(ReadLayer(layerNode));
        // Checked here because ReadLayer does not know the clip's duration. The limit itself is
        // refused: in a clip of 0.5 s, a layer starting at 0.5 fails and one at 0.4 passes.
        if (d.layers.back().start >= d.duration) {
            layerNode.Member("start").Fail("starts after the sound has ended (duration " + std::to_string(d.duration) +
                                           " s)");
        }
    }
    // Whatever the synthesiser still refuses is reported against the clip as a whole.
    if (const std::string problem = d.Validate(); !problem.empty()) node.Fail(problem);
    // Synthesis happens while loading, so its cost falls there and not on the first play.
    return AudioClip::Synthesize(d);
}

}  // namespace

// The label is handed to ReadFile first and only then to FromJson, which uses it for the nodes it
// creates; the order matters.
SoundsStorage SoundsStorage::Load(const std::filesystem::path& contentDirectory) {
    std::string label;
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label);
}

SoundsStorage SoundsStorage::Parse(std::string_view text, const std::string& label) {
    const OrderedJson root = ContentLoader::ParseText(text, label);
    return FromJson(root, label);
}

SoundsStorage SoundsStorage::FromJson(const OrderedJson& root, const std::string& label) {
    const ContentNode rootNode(root, label, "");
    rootNode.ExpectObject({"someSounds"});
    const ContentNode list = rootNode.ListMember("someSounds");
    SoundsStorage storage;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode entry = list.At(i);
        entry.ExpectObject({"soundType", "soundVolume", "audioClip"});
        SomeSound sound;
        sound.soundType = entry.Enum<SoundType>("soundType");
        // None is a valid enumerator and would parse, but it marks a free source in the pool, so a
        // record must not use it.
        if (sound.soundType == SoundType::None) entry.Member("soundType").Fail("None is not a sound");
        // Searches the storage built so far, which works because each finished record is appended
        // before the next one is read.
        if (storage.GetConcreteSound(sound.soundType) != nullptr) {
            entry.Member("soundType")
                .Fail(std::string("a second record for ") + ToString(sound.soundType) + "; only the first would play");
        }
        sound.soundVolume = entry.Float("soundVolume", 0.0f, 1.0f);
        const ContentNode clips = entry.ListMember("audioClip");
        if (clips.Size() == 0) clips.Fail("needs at least one clip");
        for (std::size_t c = 0; c < clips.Size(); ++c) {
            sound.audioClip.push_back(ReadClip(clips.At(c), sound.soundType, c));
        }
        // Appended only once all its clips are read, so the storage never holds a half-filled
        // record. The moved-from `sound` is not used again.
        storage.someSounds.push_back(std::move(sound));
    }
    return storage;
}

// The pointer refers to an element of someSounds, so it holds only while this storage lives and
// the vector is not changed. Null means there is no record for the type.
const SomeSound* SoundsStorage::GetConcreteSound(SoundType type) const {
    for (const SomeSound& sound : someSounds) {
        if (sound.soundType == type) return &sound;
    }
    return nullptr;
}

// Goes through the static channel, so the caller needs no manager instance; the player's switches
// still apply in the handler.
void SoundsStorage::SomeSoundPlay(SoundType type) const { SoundManager::PlaySomeSoundOnce.Raise(type); }

void SoundsStorage::SomeSoundPlayContinuous(SoundType type, std::function<bool()> condition) const {
    SoundManager::PlaySomeSoundContinuous.Raise(type, std::move(condition));
}

}  // namespace hunt
