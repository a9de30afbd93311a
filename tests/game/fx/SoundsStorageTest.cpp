/*
 * Checks how sound records are loaded from JSON and turned into audio clips, and what is reported
 * when the content is wrong. One test loads the content folder of the project; the others work
 * from a small valid text, whole or with a single fault put in, or from a folder that is not
 * there. Errors are expected as ContentError, which carries the file, the path of the faulty entry
 * and a description of the problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/fx/SoundsStorage.h"

namespace hunt {
namespace {

const std::filesystem::path kContent = std::filesystem::path(HUNT_SOURCE_DIR) / "content";

TEST(SoundsStorageTest, ShippedSoundsLoadForEveryTypeTheGamePlays) {
    const SoundsStorage storage = SoundsStorage::Load(kContent);
    for (SoundType type : AllSoundTypes) {
        // None stands for no sound, and a record for it is refused, as the NoneType row below
        // shows.
        if (type == SoundType::None) continue;
        const SomeSound* sound = storage.GetConcreteSound(type);
        ASSERT_NE(sound, nullptr) << ToString(type);
        ASSERT_FALSE(sound->audioClip.empty()) << ToString(type);
        EXPECT_GT(sound->audioClip[0]->length(), 0.0f);
    }
    // The music loops: long enough not to nag, quiet next to the clicks.
    const SomeSound& melody = *storage.GetConcreteSound(SoundType::MainMelody);
    EXPECT_GE(melody.audioClip[0]->length(), 4.0f);
    EXPECT_LT(melody.soundVolume, storage.GetConcreteSound(SoundType::ButtonClick)->soundVolume);
}

// The rows below each spoil one thing in this text, so it must stay valid itself; otherwise a row
// could fail for the wrong reason. Its 0.1 s duration also matters to the LayerAfterTheEnd row.
constexpr const char* kValid = R"({ "someSounds": [
  { "soundType": "ButtonClick", "soundVolume": 0.5,
    "audioClip": [ { "duration": 0.1, "layers": [ { "wave": "Square", "frequency": 900 } ] } ] } ] })";

TEST(SoundsStorageTest, ValidTextSynthesisesItsClips) {
    const SoundsStorage storage = SoundsStorage::Parse(kValid, "test.json");
    ASSERT_EQ(storage.someSounds.size(), 1u);
    const SomeSound& click = storage.someSounds[0];
    EXPECT_EQ(click.soundType, SoundType::ButtonClick);
    EXPECT_FLOAT_EQ(click.soundVolume, 0.5f);
    ASSERT_EQ(click.audioClip.size(), 1u);
    EXPECT_NEAR(click.audioClip[0]->length(), 0.1f, 1e-3f);
    // Asking for a type without a record gives null, so callers have to check.
    EXPECT_EQ(storage.GetConcreteSound(SoundType::MainMelody), nullptr);
}

// One fault: spoil edits a parsed copy of kValid, entry must match in full, and problem needs to
// appear somewhere in the message.
struct BadCase {
    const char* name;
    std::function<void(OrderedJson&)> spoil;
    const char* entry;
    const char* problem;  // part of the message
};

class SoundsStorageErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(SoundsStorageErrorTest, NamesFileEntryAndProblem) {
    OrderedJson root = OrderedJson::parse(kValid);
    GetParam().spoil(root);
    try {
        SoundsStorage::Parse(root.dump(), "sounds.json");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "sounds.json");
        EXPECT_EQ(error.entry(), GetParam().entry);
        EXPECT_NE(error.problem().find(GetParam().problem), std::string::npos) << error.problem();
    }
}

// Returns a reference into root, so a row's change through it lands in the document that is
// dumped.
OrderedJson& Clip(OrderedJson& root) { return root["someSounds"][0]["audioClip"][0]; }

// Paths count from 0 and go down to the faulty value: the copied record is blamed at
// someSounds[1], not the original at [0]. A layer start of 0.2 is refused because the clip lasts
// 0.1 s. An unknown key is reported on the clip that holds it, with the key's name in the message.
INSTANTIATE_TEST_SUITE_P(
    Content, SoundsStorageErrorTest,
    ::testing::Values(
        BadCase{"UnknownType", [](OrderedJson& r) { r["someSounds"][0]["soundType"] = "Bark"; },
                "someSounds[0].soundType", "unknown value \"Bark\""},
        BadCase{"NoneType", [](OrderedJson& r) { r["someSounds"][0]["soundType"] = "None"; }, "someSounds[0].soundType",
                "None is not a sound"},
        BadCase{"SecondRecordOfAType", [](OrderedJson& r) { r["someSounds"].push_back(r["someSounds"][0]); },
                "someSounds[1].soundType", "second record for ButtonClick"},
        BadCase{"VolumeOutOfRange", [](OrderedJson& r) { r["someSounds"][0]["soundVolume"] = 1.5; },
                "someSounds[0].soundVolume", "out of range"},
        BadCase{"NoClips", [](OrderedJson& r) { r["someSounds"][0]["audioClip"] = OrderedJson::array(); },
                "someSounds[0].audioClip", "at least one clip"},
        BadCase{"UnknownKey", [](OrderedJson& r) { Clip(r)["pitch"] = 2; }, "someSounds[0].audioClip[0]", "pitch"},
        BadCase{"TooLong", [](OrderedJson& r) { Clip(r)["duration"] = 30; }, "someSounds[0].audioClip[0].duration",
                "out of range"},
        BadCase{"ZeroDuration", [](OrderedJson& r) { Clip(r)["duration"] = 0; }, "someSounds[0].audioClip[0].duration",
                "above 0"},
        BadCase{"NoLayers", [](OrderedJson& r) { Clip(r)["layers"] = OrderedJson::array(); },
                "someSounds[0].audioClip[0].layers", "at least one layer"},
        BadCase{"UnknownWave", [](OrderedJson& r) { Clip(r)["layers"][0]["wave"] = "Pulse"; },
                "someSounds[0].audioClip[0].layers[0].wave", "unknown value \"Pulse\""},
        BadCase{"LayerAfterTheEnd", [](OrderedJson& r) { Clip(r)["layers"][0]["start"] = 0.2; },
                "someSounds[0].audioClip[0].layers[0].start", "after the sound has ended"},
        BadCase{"ZeroFrequency", [](OrderedJson& r) { Clip(r)["layers"][0]["frequency"] = 0; },
                "someSounds[0].audioClip[0].layers[0].frequency", "above 0"},
        BadCase{"SustainAboveOne",
                [](OrderedJson& r) {
                    // kValid has no envelope, so this adds one; the inner braces make a key and
                    // value pair, giving an object with sustain 2.
                    Clip(r)["envelope"] = {{"sustain", 2}};
                },
                "someSounds[0].audioClip[0].envelope.sustain", "out of range"},
        BadCase{"MissingList", [](OrderedJson& r) { r.erase("someSounds"); }, "", "someSounds"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SoundsStorageTest, MissingFileNamesTheFile) {
    try {
        SoundsStorage::Load(std::filesystem::temp_directory_path() / "hunt-no-such-content");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        // A part of the path is compared, since the temp directory differs between machines.
        EXPECT_NE(error.file().find("sounds.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace hunt
