#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
// 1 magic, 2 version, ... 8 step, then "f 1 <t>" is line 9, its screen size 10, "f 2" line 11
// and its first feed 12; "f 40" is line 23 and "end 40" line 25.
TEST(ReplayFileTest, BrokenFilesAreRefusedWithTheirLine) {
    const std::string good = Sample().ToText();
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    auto edit = [&](const std::string& from, const std::string& to) { return replace(good, from, to); };
    struct Case {
        std::string text;
        std::string mentions;
    };
    const Case cases[] = {
        {"", "line 1: not a hunt replay"},
        {"PK\x03\x04 zip", "line 1: not a hunt replay"},
        {edit("hunt-replay 2", "hunt-replay 1"), "line 1: not a hunt replay"},
        {good.substr(0, good.find("seed")), "the file ends after line 3, before 'seed'"},
        // The header is what the run is made from: cut inside it, there is nothing to play.
        {good.substr(0, good.find("seed") + 3), "line 4: expected 'seed ...', got 'see' (the file ends inside this line"},
        {good.substr(0, good.find("f 1 ")), "after line 8 without 'end' and before its first whole frame"},
        {good.substr(0, good.find("s 720") + 4), "without 'end' and before its first whole frame"},
        {edit("content 0123456789abcdef", "content 0123456789abcdeg"), "line 3: content must be 16 hex digits"},
        {edit("content 0123456789abcdef", "content 123"), "line 3: content must be 16 hex"},
        {edit("seed 18446744073709551615", "seed 18446744073709551616"), "line 4: seed must be a whole number"},
        {edit("seed 18446744073709551615", "version x"), "line 4: expected 'seed ...'"},
        {edit("start-record fedcba9876543210", "start-record maybe"), "line 5: start-record must be"},
        {edit("step ", "step -"), "line 8: step must be seconds above 0"},
        {edit("step ", "step nan"), "line 8: step must be"},
        {edit("end 40", "end 0"), "line 25: expected 'end FRAMES' with a frame count from 1"},
        {edit("end 40", "end 100000001"), "line 25: expected 'end FRAMES'"},
        {edit("end 40", "end"), "line 25: expected 'end FRAMES'"},
        {edit("end 40", "end 39"), "line 25: the run ends at frame 39, before frame 40 (line 23)"},
        {edit("f 2\n", "x 0\n"), "line 11: unknown line 'x'"},
        {edit("f 1 ", "a 0 0.5\nf 1 "), "line 9: a feed before the first frame line"},
        {edit("f 2\n", "f 1\n"), "line 11: frame 1 is out of order"},
        {edit("f 40\n", "f 100000001\n"), "line 23: frame 100000001 is out of order (after frame 12; frames go"},
        {edit("f 1 ", "f 1 2"), "line 9: frame seconds must be above 0 and at most 1"},
        {edit("f 1 ", "f 1 0 "), "line 9: expected 'f FRAME [SECONDS]'"},
        {edit("a 0 0.70710677", "a 6 0.5"), "line 12: axis must be 0..5"},
        {edit("a 0 0.70710677", "a 0 1.5"), "axis value must be a number from -1 to 1"},
        {edit("a 0 0.70710677", "a 0 inf"), "axis value must be a number from -1 to 1"},
        {edit("p 0 12.5 1079.25 1", "p 256 12.5 1079.25 1"), "pointer id must be 0..255"},
        {edit("p 0 12.5 1079.25 1", "p 0 1e7 0 1"), "pointer position"},
        {edit("p 0 12.5 1079.25 1", "p 0 12.5 1079.25 2"), "pointer state must be 0 or 1"},
        {edit("p 0 12.5 1079.25 1", "p 0 12.5 1"), "expected 'p ID X Y 0|1'"},
        {edit("k 39 1", "k 0 1"), "key must be 1.."},
        {edit("b 0 1", "b 15 1"), "button must be 0..14"},
        {edit("r\n", "r r\n"), "expected 'r'"},
        {edit("s 1280 720", "s 1280 0"), "screen size must be two whole numbers of pixels from 1 to 32768"},
        {edit("s 1280 720", "s 1280 40000"), "screen size must be"},
        {edit("s 1280 720", "s 1280"), "expected 's WIDTH HEIGHT'"},
        {edit("s 1280 720", "s 1280 720\ns 1 1"), "a second screen size for frame 12"},
        {edit("\nend 40\n", "\nend 40\nf 41\n"), "text after 'end'"},
        {edit("f 2\n", "\n"), "line 11: empty line"},
        // A recording cut short is still refused for a bad line before its cut.
        {replace(good.substr(0, good.find("end 40")), "a 1 -1", "a 1 banana"), "line 13: axis value must be"},
        // A text value must come back as it went in: no byte the writer would not write.
        {edit("version 1.2.3-dev", "version 1.2.3\r-dev"), "line 2: a carriage return inside the line"},
        {edit("start-at Wolf", "start-at Wo\tlf"), "line 7: a control character"},
        {edit("version 1.2.3-dev", "version 1.2.3" + std::string(2000, 'x')), "line 2: line longer than"},
    };
    for (const Case& c : cases) {
        const ReplayFile::ReadResult read = ReplayFile::Parse(c.text);
        EXPECT_FALSE(read.file) << c.mentions;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos)
            << "wanted '" << c.mentions << "', got: " << read.error;
    }
}

// A run that crashed or was killed leaves no end line, and maybe half a line where the write
// stopped. It plays to its last whole frame; a cut line inside a frame takes that frame with it
// (its input is not all there), a cut frame line takes nothing but itself.
TEST(ReplayFileTest, ACutRecordingPlaysToItsLastWholeFrame) {
    const std::string good = Sample().ToText();
    auto upTo = [&](const std::string& line, std::size_t keep = 0) { return good.substr(0, good.find(line) + keep); };
    struct Case {
        const char* what;
        std::string text;
        std::int64_t frames;
        std::size_t feeds;
        std::size_t sizes;
        std::size_t times;
        std::string says;
    };
    const Case cases[] = {
        {"no end line", upTo("end 40"), 40, 7, 2, 2, "stops early, after frame 40: it has no end line"},
        {"the end line cut", upTo("end 40", 3), 40, 7, 2, 2, "after frame 40: it has no end line (the recorded run crashed "
                                                          "or was killed); line 25 is cut in the middle and dropped"},
        {"a frame line cut", upTo("f 40", 3), 12, 6, 2, 2, "after frame 12: it has no end line (the recorded run crashed "
                                                        "or was killed); line 23 is cut in the middle and dropped"},
        {"a feed cut", upTo("p 0 12.5 1079.25 1", 8), 2, 2, 1, 1,
         "after frame 2: it has no end line (the recorded run crashed or was killed); line 15 is cut in the middle "
         "and dropped with the rest of frame 3"},
        {"a screen size cut", upTo("s 1280 720", 5), 11, 6, 1, 2, "line 22 is cut in the middle and dropped with the "
                                                               "rest of frame 12"},
    };
    for (const Case& c : cases) {
        const ReplayFile::ReadResult read = ReplayFile::Parse(c.text);
        ASSERT_TRUE(read.file) << c.what << ": " << read.error;
        EXPECT_EQ(read.file->frames, c.frames) << c.what;
        EXPECT_EQ(read.file->feeds.size(), c.feeds) << c.what;
        EXPECT_EQ(read.file->screenSizes.size(), c.sizes) << c.what;
        EXPECT_EQ(read.file->frameTimes.size(), c.times) << c.what;
        EXPECT_NE(read.note.find(c.says), std::string::npos) << c.what << ": " << read.note;
        // What was read is a whole run again.
        const ReplayFile::ReadResult again = ReplayFile::Parse(read.file->ToText());
        ASSERT_TRUE(again.file) << c.what << ": " << again.error;
        EXPECT_TRUE(again.note.empty()) << c.what;
        EXPECT_EQ(again.file->feeds, read.file->feeds) << c.what;
    }
    EXPECT_TRUE(ReplayFile::Parse(good).note.empty());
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
        out << "hunt-replay 2\n";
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

// The recorder writes as the run goes: killed between two hand-overs, the file on disk holds the
// run up to the last one (at most a game second back) and reads as that run; ended, it holds the
// whole run. A run given up before its first frame leaves no file.
TEST(ReplayFileTest, TheRecordingOnDiskFollowsTheRun) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hunt-recorder-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "run.replay";
    auto onDisk = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Time::Reset();
    Input::Reset();
    {
        Scene scene;
        auto& recorder = scene.GetSystem<InputRecorder>();
        ReplayFile header;
        header.version = "1.0";
        ASSERT_EQ(recorder.Start(header, path), "");
        EXPECT_NE(ReplayFile::Parse(onDisk()).error.find("before its first whole frame"), std::string::npos);
        FrameLoop loop(scene);
        // A second and a half of frames, the stick pushed on every seventh.
        for (int frame = 1; frame <= 90; ++frame) {
            if (frame % 7 == 0) Input::FeedAxis(GamepadAxis::LeftX, static_cast<float>(frame) / 100.0f);
            loop.RunFrame(1.0f / 60.0f);
        }
        const ReplayFile::ReadResult cut = ReplayFile::Parse(onDisk());
        ASSERT_TRUE(cut.file) << cut.error;
        EXPECT_NE(cut.note.find("stops early"), std::string::npos);
        EXPECT_GE(cut.file->frames, 59);
        EXPECT_LE(cut.file->frames, 61);
        EXPECT_EQ(cut.file->feeds.size(), static_cast<std::size_t>(cut.file->frames / 7));
        const ReplayFile run = recorder.Finish();
        EXPECT_EQ(recorder.writeError(), "");
        // The file differs from the run's own text only by the bare frame lines that said how far it got.
        const ReplayFile::ReadResult ended = ReplayFile::Parse(onDisk());
        ASSERT_TRUE(ended.file) << ended.error;
        EXPECT_TRUE(ended.note.empty());
        EXPECT_EQ(ended.file->ToText(), run.ToText());
        EXPECT_EQ(run.frames, 90);
        EXPECT_EQ(run.feeds.size(), 12u);
        EXPECT_EQ(run.screenSizes.size(), 1u);
    }
    {
        Scene scene;
        ASSERT_EQ(scene.GetSystem<InputRecorder>().Start(ReplayFile{}, path), "");
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        Scene scene;
        EXPECT_NE(scene.GetSystem<InputRecorder>().Start(ReplayFile{}, dir / "no-such-dir" / "x.replay").find(
                      "no-such-dir"),
                  std::string::npos);
    }
    std::filesystem::remove_all(dir);
    Time::Reset();
    Input::Reset();
}

}  // namespace
}  // namespace hunt
