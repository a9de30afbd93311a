#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentFingerprint.h"
#include "app/InputRecorder.h"
#include "app/InputReplayer.h"
#include "app/ReplayFile.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace hunt {
namespace {

InputFeed Feed(InputFeed::Kind kind, std::int64_t frame, int code = 0, bool pressed = false, float value = 0.0f,
               Vector2 position = Vector2(0.0f)) {
    InputFeed feed;
    feed.kind = kind;
    feed.frame = frame;
    feed.code = code;
    feed.pressed = pressed;
    feed.value = value;
    feed.position = position;
    return feed;
}

// One of each feed, frames with and without their own time, values that do not print short.
ReplayFile Sample() {
    ReplayFile file;
    file.version = "1.2.3-dev";
    file.content = 0x0123456789abcdefull;
    file.seed = 18446744073709551615ull;
    file.startRecord = 0xfedcba9876543210ull;
    file.startWorld = "Level_02";
    file.startAt = "Wolf";
    file.step = 1.0f / 60.0f;
    file.frames = 40;
    file.frameTimes = {{1, 0.0173911f}, {7, 1.0f / 3.0f}};
    file.screenSizes = {{1, 720, 1280}, {12, 1280, 720}};
    using K = InputFeed::Kind;
    file.feeds = {
        Feed(K::Axis, 2, static_cast<int>(GamepadAxis::LeftX), false, 0.70710677f),
        Feed(K::Axis, 2, static_cast<int>(GamepadAxis::LeftY), false, -1.0f),
        Feed(K::Pointer, 3, 0, true, 0.0f, Vector2(12.5f, 1079.25f)),
        Feed(K::Pointer, 3, 0, false, 0.0f, Vector2(12.5f, 1079.25f)),
        Feed(K::Key, 7, static_cast<int>(Key::Escape), true),
        Feed(K::Button, 9, static_cast<int>(GamepadButton::A), true),
        Feed(K::ReleaseAll, 40),
    };
    return file;
}

TEST(ReplayFileTest, TextReadsBackToTheSameRun) {
    const ReplayFile file = Sample();
    const std::string text = file.ToText();
    const ReplayFile::ReadResult read = ReplayFile::Parse(text);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->version, file.version);
    EXPECT_EQ(read.file->content, file.content);
    EXPECT_EQ(read.file->seed, file.seed);
    EXPECT_EQ(read.file->startRecord, file.startRecord);
    EXPECT_EQ(read.file->startWorld, file.startWorld);
    EXPECT_EQ(read.file->startAt, file.startAt);
    // Bit for bit: a frame time one ulp off is another run.
    EXPECT_EQ(read.file->step, file.step);
    EXPECT_EQ(read.file->frames, file.frames);
    EXPECT_EQ(read.file->frameTimes, file.frameTimes);
    EXPECT_EQ(read.file->feeds, file.feeds);
    EXPECT_EQ(read.file->screenSizes, file.screenSizes);
    EXPECT_EQ(read.file->ToText(), text);
    EXPECT_EQ(read.file->FrameSeconds(7), 1.0f / 3.0f);
    EXPECT_EQ(read.file->FrameSeconds(8), file.step);

    // The same file after an editor gave it Windows line ends.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const ReplayFile::ReadResult windows = ReplayFile::Parse(crlf);
    ASSERT_TRUE(windows.file) << windows.error;
    EXPECT_EQ(windows.file->ToText(), text);
}

TEST(ReplayFileTest, AFirstStartWithoutOptionsReadsBack) {
    ReplayFile file;
    file.version = "0.1";
    file.frames = 1;
    const ReplayFile::ReadResult read = ReplayFile::Parse(file.ToText());
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_FALSE(read.file->startRecord);
    EXPECT_TRUE(read.file->startWorld.empty());
    EXPECT_TRUE(read.file->startAt.empty());
    EXPECT_TRUE(read.file->feeds.empty());
}

// Each broken file is refused with what is wrong and the line it is on. The sample's lines:
// 1 magic, 2 version, ... 9 frames, then "f 1 <t>" is line 10, its screen size 11,
// "f 2" line 12 and its first feed 13.
TEST(ReplayFileTest, BrokenFilesAreRefusedWithTheirLine) {
    const std::string good = Sample().ToText();
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string mentions;
    };
    const Case cases[] = {
        {"", "line 1: not a hunt replay"},
        {"PK\x03\x04 zip", "line 1: not a hunt replay"},
        {replace("hunt-replay 1", "hunt-replay 2"), "line 1: not a hunt replay"},
        {good.substr(0, good.find("seed")), "the file ends after line 3, before 'seed'"},
        {good.substr(0, good.size() - 4), "after line 25 without 'end' (cut short?)"},
        {good.substr(0, good.find("p 0 12.5 1079.25 1") + 5),
         "expected 'p ID X Y 0|1' (the file ends inside this line"},
        {replace("content 0123456789abcdef", "content 0123456789abcdeg"), "line 3: content must be 16 hex digits"},
        {replace("content 0123456789abcdef", "content 123"), "line 3: content must be 16 hex"},
        {replace("seed 18446744073709551615", "seed 18446744073709551616"), "line 4: seed must be a whole number"},
        {replace("seed 18446744073709551615", "version x"), "line 4: expected 'seed ...'"},
        {replace("start-record fedcba9876543210", "start-record maybe"), "line 5: start-record must be"},
        {replace("step ", "step -"), "line 8: step must be seconds above 0"},
        {replace("step ", "step nan"), "line 8: step must be"},
        {replace("frames 40", "frames 0"), "line 9: frames must be a count from 1"},
        {replace("frames 40", "frames 100000001"), "line 9: frames must be a count from 1"},
        {replace("f 2\n", "x 0\n"), "line 12: unknown line 'x'"},
        {replace("f 1 ", "a 0 0.5\nf 1 "), "line 10: a feed before the first frame line"},
        {replace("f 2\n", "f 1\n"), "line 12: frame 1 is out of order"},
        {replace("f 40\n", "f 41\n"), "line 24: frame 41 is out of order (after frame 12, of 40)"},
        {replace("f 1 ", "f 1 2"), "line 10: frame seconds must be above 0 and at most 1"},
        {replace("f 1 ", "f 1 0 "), "line 10: expected 'f FRAME [SECONDS]'"},
        {replace("a 0 0.70710677", "a 6 0.5"), "line 13: axis must be 0..5"},
        {replace("a 0 0.70710677", "a 0 1.5"), "axis value must be a number from -1 to 1"},
        {replace("a 0 0.70710677", "a 0 inf"), "axis value must be a number from -1 to 1"},
        {replace("p 0 12.5 1079.25 1", "p 256 12.5 1079.25 1"), "pointer id must be 0..255"},
        {replace("p 0 12.5 1079.25 1", "p 0 1e7 0 1"), "pointer position"},
        {replace("p 0 12.5 1079.25 1", "p 0 12.5 1079.25 2"), "pointer state must be 0 or 1"},
        {replace("p 0 12.5 1079.25 1", "p 0 12.5 1"), "expected 'p ID X Y 0|1'"},
        {replace("k 39 1", "k 0 1"), "key must be 1.."},
        {replace("b 0 1", "b 15 1"), "button must be 0..14"},
        {replace("r\n", "r r\n"), "expected 'r'"},
        {replace("s 1280 720", "s 1280 0"), "screen size must be two whole numbers of pixels from 1 to 32768"},
        {replace("s 1280 720", "s 1280 40000"), "screen size must be"},
        {replace("s 1280 720", "s 1280"), "expected 's WIDTH HEIGHT'"},
        {replace("s 1280 720", "s 1280 720\ns 1 1"), "a second screen size for frame 12"},
        {replace("\nend\n", "\nend\nf 41\n"), "text after 'end'"},
        {replace("f 2\n", "\n"), "line 12: empty line"},
        // A text value must come back as it went in: no byte the writer would not write.
        {replace("version 1.2.3-dev", "version 1.2.3\r-dev"), "line 2: a carriage return inside the line"},
        {replace("start-at Wolf", "start-at Wo\tlf"), "line 7: a control character"},
        {replace("version 1.2.3-dev", "version 1.2.3" + std::string(2000, 'x')), "line 2: line longer than"},
    };
    for (const Case& c : cases) {
        const ReplayFile::ReadResult read = ReplayFile::Parse(c.text);
        EXPECT_FALSE(read.file) << c.mentions;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos)
            << "wanted '" << c.mentions << "', got: " << read.error;
    }
}

TEST(ReplayFileTest, LoadNamesTheFileAndRefusesOneTooLarge) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hunt-replay-file-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path missing = dir / "missing.replay";
    std::filesystem::remove(missing);
    EXPECT_NE(ReplayFile::Load(missing).error.find("missing.replay"), std::string::npos);

    const std::filesystem::path big = dir / "big.replay";
    {
        std::ofstream out(big, std::ios::binary);
        out << "hunt-replay 1\n";
    }
    std::filesystem::resize_file(big, ReplayFile::kMaxBytes + 1);
    const ReplayFile::ReadResult read = ReplayFile::Load(big);
    EXPECT_FALSE(read.file);
    EXPECT_NE(read.error.find("big.replay: larger than 64 MiB"), std::string::npos) << read.error;

    std::string error;
    const std::filesystem::path saved = dir / "saved.replay";
    ASSERT_TRUE(Sample().Save(saved, error)) << error;
    ASSERT_TRUE(ReplayFile::Load(saved).file);
    EXPECT_FALSE(Sample().Save(dir / "no-such-dir" / "x.replay", error));
    EXPECT_NE(error.find("no-such-dir"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(ReplayFileTest, FingerprintFollowsEveryByteAndNameButNotDirectoryOrder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hunt-fingerprint-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("a.json", "{\"a\":1}");
    write("sub/b.json", "[]");
    std::string error;
    const auto first = ContentFingerprint(dir, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(ContentFingerprint(dir, error), first);
    write("a.json", "{\"a\":2}");
    const auto changed = ContentFingerprint(dir, error);
    EXPECT_NE(changed, first);
    write("a.json", "{\"a\":1}");
    std::filesystem::rename(dir / "sub/b.json", dir / "sub/c.json");
    EXPECT_NE(ContentFingerprint(dir, error), first);
    EXPECT_FALSE(ContentFingerprint(dir / "nowhere", error));
    EXPECT_NE(error.find("nowhere"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// What the recorder hears is what the player feeds back on the same frames: the state each frame
// reads is the same, including a tap pressed and released before one frame and a mid-run let-go.
TEST(ReplayFileTest, RecordedFeedsPlayBackOnTheirFrames) {
    struct Seen {
        float stickX;
        bool mouseDown;
        bool mouseUp;
        bool escapeDown;
        bool escapeHeld;
        float seconds;
    };
    auto look = [] {
        return Seen{Input::GetAxis(GamepadAxis::LeftX), Input::GetMouseButtonDown(), Input::GetMouseButtonUp(),
                    Input::GetKeyDown(Key::Escape),     Input::GetKey(Key::Escape),  Time::unscaledDeltaTime};
    };
    auto same = [](const Seen& a, const Seen& b) {
        return a.stickX == b.stickX && a.mouseDown == b.mouseDown && a.mouseUp == b.mouseUp &&
               a.escapeDown == b.escapeDown && a.escapeHeld == b.escapeHeld && a.seconds == b.seconds;
    };
    // Fed before frame N runs (index N-1), as a window or a bot would.
    const std::vector<std::function<void()>> script = {
        [] { Input::FeedAxis(GamepadAxis::LeftX, 2.0f); },  // stored clamped
        [] {
            Input::FeedPointer(0, 10.0f, 20.0f, true);
            Input::FeedPointer(0, 10.0f, 20.0f, false);
        },
        [] { Input::FeedKey(Key::Escape, true); },
        [] {},
        [] { Input::ReleaseAll(); },
        [] { Input::FeedAxis(GamepadAxis::LeftX, -0.25f); },
    };
    const float times[] = {0.016f, 0.05f, 0.016f, 0.2f, 0.016f, 1.0f / 60.0f};

    std::vector<Seen> recorded;
    ReplayFile file;
    Time::Reset();
    Input::Reset();
    {
        Scene scene;
        auto& recorder = scene.GetSystem<InputRecorder>();
        ReplayFile header;
        header.step = 1.0f / 60.0f;
        recorder.Start(header);
        FrameLoop loop(scene);
        for (std::size_t i = 0; i < script.size(); ++i) {
            script[i]();
            loop.RunFrame(times[i]);
            recorded.push_back(look());
        }
        Input::FeedKey(Key::A, true);  // belongs to a frame that never runs
        const std::string text = recorder.Finish().ToText();
        const ReplayFile::ReadResult read = ReplayFile::Parse(text);
        ASSERT_TRUE(read.file) << read.error << "\n" << text;
        file = *read.file;
    }
    EXPECT_EQ(file.frames, 6);
    EXPECT_EQ(file.frameTimes.size(), 5u);  // the last frame ran at the nominal step
    EXPECT_EQ(file.feeds.back().kind, InputFeed::Kind::Axis);

    Time::Reset();
    Input::Reset();
    Input::FeedKey(Key::A, true);  // no longer heard: the recorder let go of Input
    Input::Reset();
    Scene scene;
    FrameLoop loop(scene);
    InputReplayer player(file);
    for (std::int64_t frame = 1; frame <= file.frames; ++frame) {
        loop.RunFrame(player.BeginFrame(frame));
        EXPECT_TRUE(same(look(), recorded[static_cast<std::size_t>(frame - 1)])) << "frame " << frame;
    }
    EXPECT_FALSE(Input::GetKey(Key::A));
    Time::Reset();
    Input::Reset();
}

}  // namespace
}  // namespace hunt
