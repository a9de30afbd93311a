/*
 * Checks sound from description to speaker: clips are synthesized from a SoundDescription, an
 * AudioSource plays them, and the scene's AudioDevice keeps the playing sources and mixes them.
 * Most source tests run with no output open, where stepping the scene's time moves the play heads,
 * so lengths can be checked exactly. Other tests open a real or dummy output, or read the
 * synthesized samples directly. Listener volume and pause, the background synthesis switch, the
 * log sink and SDL_AUDIODRIVER are shared by the whole process, so tests set or restore them
 * themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// One 880 Hz sine layer with everything else left at its default. Tests that need another wave,
// sweep or envelope change layers[0] or the description before synthesizing.
SoundDescription Beep(float duration) {
    SoundDescription d;
    d.name = "beep";
    d.duration = duration;
    d.layers.push_back(ToneLayer{Waveform::Sine, 880.0f});
    return d;
}

class AudioTest : public test::SceneFixture {
protected:
    // Volume and pause are static, so a value left by one test would silence or freeze the sources
    // of the next.
    void TearDown() override {
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
        SceneFixture::TearDown();
    }
    AudioSource& Source(float clipSeconds) {
        auto& s = Make("speaker").AddComponent<AudioSource>();
        s.clip = AudioClip::Synthesize(Beep(clipSeconds));
        return s;
    }
};

TEST_F(AudioTest, SilentDevicePlaysForTheClipLengthThenStops) {
    AudioSource& s = Source(0.5f);
    EXPECT_FALSE(scene->GetSystem<AudioDevice>().hasOutput());
    s.Play();
    Seconds(0.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time, 0.25f, 1e-3f);
    Seconds(0.2f);
    EXPECT_TRUE(s.isPlaying());
    // The steps add up to 0.55 s, past the clip's end; the play head then returns to zero instead
    // of resting at 0.5.
    Seconds(0.1f);
    EXPECT_FALSE(s.isPlaying()) << "a 0.5 s clip is over after 0.55 s";
    EXPECT_FLOAT_EQ(s.time, 0.0f);
}

TEST_F(AudioTest, LoopKeepsPlayingAndWrapsTime) {
    AudioSource& s = Source(0.5f);
    s.loop = true;
    s.Play();
    // 1.25 s is two full passes of the 0.5 s clip and 0.25 s of a third, which is where the play
    // head must stand.
    Seconds(1.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time, 0.25f, 1e-3f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PitchPauseAndRealTime) {
    AudioSource& s = Source(1.0f);
    s.pitch = 2.0f;
    s.Play();
    Time::timeScale = 0.0f;  // a paused game still plays its sounds (menus, buttons)
    Seconds(0.25f);
    // At pitch 2 the play head covers 0.5 s of the clip in 0.25 s, and does so although timeScale
    // is zero.
    EXPECT_NEAR(s.time, 0.5f, 1e-3f);
    s.Pause();
    Seconds(0.25f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time, 0.5f, 1e-3f) << "paused play head holds";
    // The source is released before the listener is paused, so what holds the play head next can
    // only be the listener.
    s.UnPause();
    AudioListener::pause = true;
    Seconds(0.25f);
    EXPECT_NEAR(s.time, 0.5f, 1e-3f) << "the listener's pause freezes everything";
    AudioListener::pause = false;
    // 0.3 s at pitch 2 adds 0.6 s to the 0.5 s already played, which passes the end of the 1 s
    // clip.
    Seconds(0.3f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource& s = Source(1.0f);
    auto click = AudioClip::Synthesize(Beep(0.1f));
    s.PlayOneShot(click);
    s.PlayOneShot(click, 0.5f);
    // Play was never called: running one-shots alone make the source count as playing.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 2u);
    Seconds(0.05f);
    s.PlayOneShot(click);
    // 0.12 s have passed since the first two clicks of 0.1 s, so they are over, while the third is
    // 0.07 s in. The next 0.05 s ends that one too.
    Seconds(0.07f);
    EXPECT_EQ(s.oneShotCount(), 1u);
    Seconds(0.05f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndUnregisters) {
    AudioSource& s = Source(1.0f);
    // The flag is set after the source was added and enabled, so it takes effect at the next
    // enabling below.
    s.playOnAwake = true;
    s.SetEnabled(false);
    auto& device = scene->GetSystem<AudioDevice>();
    EXPECT_TRUE(device.sources().empty());
    s.SetEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake starts it when enabled";
    EXPECT_EQ(device.sources().size(), 1u);
    // Switching off the whole object must have the same effect as disabling the component:
    // playback stops and the device forgets the source.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(device.sources().empty());
}

TEST_F(AudioTest, MixIsWhatPlaysScaledByVolumes) {
    AudioSource& s = Source(1.0f);
    auto& device = scene->GetSystem<AudioDevice>();
    // Mix writes 512 frames of two interleaved channels, so the buffer needs twice as many floats
    // and out[0], out[1] are the left and right of one frame.
    std::vector<float> out(2 * 512);
    device.Mix(out.data(), 512);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f) << "nothing plays yet";

    s.Play();
    Seconds(0.1f);
    auto peak = [&] {
        device.Mix(out.data(), 512);
        float p = 0.0f;
        for (float v : out) p = std::max(p, std::abs(v));
        return p;
    };
    const float full = peak();
    EXPECT_GT(full, 0.2f);
    EXPECT_EQ(out[0], out[1]) << "mono clips go to both channels";
    s.volume = 0.5f;
    // The mix is bent through tanh to stay within range, so half the volume does not halve the
    // peak. The expected value undoes the tanh, halves and applies it again: a full peak of 0.5
    // would become about 0.27, not 0.25.
    EXPECT_NEAR(peak(), std::tanh(std::atanh(full) * 0.5f), 0.02f);
    AudioListener::volume = 0.0f;
    EXPECT_EQ(peak(), 0.0f);
    AudioListener::volume = 1.0f;
    s.mute = true;
    EXPECT_EQ(peak(), 0.0f);
    EXPECT_TRUE(s.isPlaying()) << "muted sources keep playing";
}

TEST_F(AudioTest, OpenOutputFallsBackToADriverThatWorks) {
    // CI runs with SDL_AUDIODRIVER=dummy and no sound card: either way a device must open, and
    // timing must not change because of it.
    auto& device = scene->GetSystem<AudioDevice>();
    // With an output open the play head must still follow the scene's time, so the same kind of
    // checks as for the silent device hold below.
    ASSERT_TRUE(device.OpenOutput());
    EXPECT_FALSE(device.driverName().empty());
    AudioSource& s = Source(0.5f);
    s.Play();
    Seconds(0.4f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time, 0.4f, 1e-3f);
    Seconds(0.2f);
    EXPECT_FALSE(s.isPlaying());
    device.CloseOutput();
    EXPECT_FALSE(device.hasOutput());
}

/// What the process writes to stderr (the file descriptor, where ALSA and SDL write) while alive.
class StderrCapture {
public:
    // Flushing first sends text already buffered to the real stderr instead of into the capture.
    // The copy of descriptor 2 is kept as the only way back to it.
    StderrCapture() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    // Gives stderr back even when a test leaves early; after an explicit Release it changes
    // nothing.
    ~StderrCapture() { Release(); }
    // Puts stderr back and returns what was caught. A null file_ marks the work as done, so a
    // second call just returns the same text.
    std::string Release() {
        if (file_ == nullptr) return text_;
        // Text still in the stdio buffer must reach the temporary file before descriptor 2 points
        // elsewhere.
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        // The redirected descriptor shared this file's position, which now stands at the end of
        // what was written; without the rewind nothing would be read.
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text_.append(buffer, n);
        std::fclose(file_);
        file_ = nullptr;
        return text_;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
    std::string text_;
};

// A start on a machine without a sound card (CI, a container, a server) prints nothing: whatever
// SDL_AUDIODRIVER says, an output opens (the real one, or the dummy driver in its place) and
// neither ALSA's error lines nor a warning reach the terminal. Where a card is, it simply opens.
TEST_F(AudioTest, OpeningTheOutputPrintsNothingWhateverTheDriverSetting) {
    struct Setting {
        const char* name;
        const char* value;  // null: unset
    };
    const Setting settings[] = {{"unset", nullptr}, {"empty", ""}, {"alsa", "alsa"}, {"dummy", "dummy"}};
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The pointer from getenv may stop being valid once the variable is changed, so the text is
    // copied now and the pointer is later used only to tell set from unset.
    const std::string kept = before != nullptr ? before : "";
    std::vector<std::string> warnings;
    // The sink holds a reference to the local warnings, so the previous sink must be back in place
    // before this test returns.
    const Debug::Sink sink = Debug::SetSink([&warnings](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) warnings.emplace_back(message);
    });
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        if (setting.value != nullptr) {
            setenv("SDL_AUDIODRIVER", setting.value, 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        auto& device = scene->GetSystem<AudioDevice>();
        StderrCapture capture;
        device.OpenOutput();
        const bool opened = device.hasOutput();
        // Released before the checks, so that stderr is the real one again when they run.
        const std::string printed = capture.Release();
        EXPECT_TRUE(opened);
        EXPECT_EQ(printed, "");
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // Closing makes the next setting open an output anew, and clearing the warnings keeps each
        // setting judged by its own.
        device.CloseOutput();
        warnings.clear();
    }
    Debug::SetSink(sink);
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(SoundDescriptionTest, SynthesisFollowsTheDescription) {
    SoundDescription d = Beep(0.3f);
    d.envelope = {0.05f, 0.0f, 1.0f, 0.1f};
    auto clip = AudioClip::Synthesize(d);
    EXPECT_NEAR(clip->length(), 0.3f, 1e-4f);
    EXPECT_EQ(clip->frequency(), AudioClip::kSampleRate);
    EXPECT_EQ(clip->samples().front(), 0.0f) << "attack starts from silence";
    EXPECT_NEAR(clip->samples().back(), 0.0f, 1e-3f) << "release ends in silence";
    // Count zero crossings over the sustained middle: 880 Hz gives ~1760 per second.
    int crossings = 0;
    const auto& s = clip->samples();
    // The window runs from 0.1 s to 0.2 s, clear of the rise at the start and the fade at the end.
    // A sine crosses zero twice a cycle, so 880 * 2 * 0.1 gives the 176 expected below.
    const std::size_t from = AudioClip::kSampleRate / 10, to = AudioClip::kSampleRate / 5;
    for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    EXPECT_NEAR(crossings, 176, 3);

    SoundDescription sweep = Beep(0.2f);
    sweep.layers[0].endFrequency = 220.0f;
    auto down = AudioClip::Synthesize(sweep);
    // Both windows compared below are 2000 samples wide, so their counts compare as pitches. The
    // clip must hold at least 8000 samples for the second window to stay in range.
    auto crossingsIn = [&](std::size_t a, std::size_t b) {
        int n = 0;
        for (std::size_t i = a + 1; i < b; ++i) n += (down->samples()[i - 1] < 0) != (down->samples()[i] < 0);
        return n;
    };
    EXPECT_GT(crossingsIn(500, 2500), crossingsIn(6000, 8000) * 2) << "a downward sweep falls in pitch";

    SoundDescription noise = Beep(0.2f);
    noise.layers[0].wave = Waveform::Noise;
    noise.layers[0].frequency = 8000.0f;
    EXPECT_EQ(AudioClip::Synthesize(noise)->samples(), AudioClip::Synthesize(noise)->samples())
        << "noise is the same on every run";
}

// Samples are made on a background thread; every clip must read complete and the same as any
// other made from its description, whether the background or the reader made it, while many are
// still being made.
TEST(SoundDescriptionTest, ClipsMadeInTheBackgroundReadWholeAndTheSame) {
    AudioClip::SetBackgroundSynthesis(true);
    std::vector<std::shared_ptr<AudioClip>> first, second;
    for (int i = 0; i < 40; ++i) {
        // Lengths run from 0.05 s to 0.44 s, with wave and seed changing too, so a clip mixed up
        // with a neighbour would show.
        SoundDescription d = Beep(0.05f + 0.01f * static_cast<float>(i));
        d.layers[0].wave = i % 2 == 0 ? Waveform::Noise : Waveform::Saw;
        d.seed = static_cast<std::uint32_t>(i);
        first.push_back(AudioClip::Synthesize(d));
        second.push_back(AudioClip::Synthesize(d));
    }
    for (int i = 39; i >= 0; --i) {  // the last ones first: read before the background reaches them
        const auto& a = *first[static_cast<std::size_t>(i)];
        const auto expected = static_cast<std::size_t>(std::lround(a.length() * AudioClip::kSampleRate));
        ASSERT_EQ(a.samples().size(), expected) << i;
        EXPECT_EQ(a.samples(), second[static_cast<std::size_t>(i)]->samples()) << i;
        // A sample other than zero shows that the clip holds sound and not just a block of the
        // right size.
        EXPECT_NE(a.SampleAt(0.02), 0.0f) << i;
    }
}

// Until an output wants sound (a headless run, a test), nothing is made in the background: a clip
// is made whole when it is first read, and one never read is never made.
TEST(SoundDescriptionTest, WithoutAnOutputAClipIsMadeWhenFirstRead) {
    // Set before the clips are created, so that nothing but a read can make their samples.
    AudioClip::SetBackgroundSynthesis(false);
    SoundDescription d = Beep(0.3f);
    d.layers[0].wave = Waveform::Noise;
    const auto clip = AudioClip::Synthesize(d);
    const auto twin = AudioClip::Synthesize(d);
    EXPECT_FALSE(clip->ready());
    EXPECT_FLOAT_EQ(clip->length(), 0.3f) << "the length is known before the samples";
    ASSERT_EQ(clip->samples().size(), static_cast<std::size_t>(std::lround(0.3f * AudioClip::kSampleRate)));
    EXPECT_TRUE(clip->ready());
    EXPECT_FALSE(twin->ready()) << "reading one clip made another";
    // The twin is still unmade here, so its samples come into being with the background allowed,
    // and must equal those the reader made without it.
    AudioClip::SetBackgroundSynthesis(true);
    EXPECT_EQ(twin->samples(), clip->samples()) << "the background made other samples than a reader";
}

TEST(SoundDescriptionTest, ValidateNamesWhatIsWrong) {
    // Each case spoils one field of a valid description and looks for a single word in the
    // message, so the rest of the wording is free to change.
    struct Case {
        const char* what;
        void (*spoil)(SoundDescription&);
        const char* mentions;
    };
    const Case cases[] = {
        {"zero duration", [](SoundDescription& d) { d.duration = 0.0f; }, "duration"},
        {"too long", [](SoundDescription& d) { d.duration = 60.0f; }, "duration"},
        {"no layers", [](SoundDescription& d) { d.layers.clear(); }, "layer"},
        {"bad frequency", [](SoundDescription& d) { d.layers[0].frequency = -5.0f; }, "frequency"},
        {"layer after the end", [](SoundDescription& d) { d.layers[0].start = 2.0f; }, "start"},
        {"sustain above 1", [](SoundDescription& d) { d.envelope.sustain = 1.5f; }, "sustain"},
        {"NaN volume", [](SoundDescription& d) { d.volume = std::nanf(""); }, "volume"},
    };
    // The unspoiled description must pass, or the failures below would prove nothing about the
    // spoiled field.
    EXPECT_EQ(Beep(0.3f).Validate(), "");
    for (const Case& c : cases) {
        SoundDescription d = Beep(0.3f);
        c.spoil(d);
        EXPECT_NE(d.Validate().find(c.mentions), std::string::npos) << c.what << ": " << d.Validate();
    }
}

}  // namespace
}  // namespace hunt
