// A recorded run (`--record-input FILE`, played back with `--replay FILE`): what the run was made
// from (version, content, seed, starting record, start options) and every input feed with the
// frame it belongs to, plus the frame time of each frame that did not run at the nominal step.
//
// The file is text, one item a line, so a person can read it and a reader can say where it went
// wrong:
//   hunt-replay 2
//   version <the game's version>         content <16 hex digits>      seed <0..2^64-1>
//   start-record <16 hex digits | none>  start-world <name | ->       start-at <name | ->
//   step <seconds>
//   then per frame with something to say, in rising order: `f FRAME [SECONDS]`, followed by
//   its feeds: `p ID X Y 0|1` (pointer), `k KEY 0|1`, `b BUTTON 0|1`, `a AXIS VALUE`, `r` (all let go),
//   and `s WIDTH HEIGHT` when the screen's size changed (pointer pixels and camera aspect follow it)
//   end FRAMES                           the frames the run lasted; written when it ends normally
// Floats are written shortest-exact, so they read back bit for bit.
//
// The recorder writes the file as the run goes (a header, then whole frames, a bare `f FRAME` at
// least once a game second to say how far it got), so a run that crashes or is killed leaves a
// file without its end line. Such a file still reads: the run stops at its last whole frame, a
// last line cut in the middle is dropped with the frame it belonged to, and the result's note
// says so. A line the writer would not write, anywhere before the end, is still refused.
//
// Lifecycle: a plain value. The recorder streams one to disk as the run goes; the player reads
// one before anything of the game starts. The file comes from outside the game, so reading is
// size-limited and refuses anything out of range with the line it is on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Input.h"

namespace hunt {

struct ReplayFrameTime {
    std::int64_t frame = 0;
    float seconds = 0.0f;
    bool operator==(const ReplayFrameTime&) const = default;
};

/// From `frame` on, the screen (and every camera) was `width` x `height` pixels.
struct ReplayScreenSize {
    std::int64_t frame = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ReplayScreenSize&) const = default;
};

struct ReplayReadResult;

struct ReplayFile {
    /// Beyond any file a recorded run writes (an hour of window play is a few megabytes).
    static constexpr std::size_t kMaxBytes = 64u << 20;
    static constexpr std::size_t kMaxLineBytes = 1024;
    /// About 19 days at 60 frames a second: past the longest run --seconds allows.
    static constexpr std::int64_t kMaxFrames = 100'000'000;
    static constexpr int kMaxPointerId = 255;
    /// Pointer positions are window pixels; anything past this is not a screen.
    static constexpr float kMaxPointerPixels = 1.0e6f;
    /// Frame times the frame loop can be given: up to a second (Time clamps long frames anyway).
    static constexpr float kMaxFrameSeconds = 1.0f;
    static constexpr int kMaxScreenPixels = 32768;

    std::string version;
    std::uint64_t content = 0;  ///< ContentFingerprint of the content it ran on
    std::uint64_t seed = 0;
    std::optional<std::uint64_t> startRecord;  ///< hash of the stored record it began from; none: a first start
    std::string startWorld;                    ///< --start-world; empty: none
    std::string startAt;                       ///< --start-at; empty: none
    float step = 1.0f / 60.0f;                 ///< seconds of every frame not in frameTimes
    std::int64_t frames = 0;                   ///< frames the run lasted (to its last whole one)
    std::vector<ReplayFrameTime> frameTimes;   ///< rising frame order
    std::vector<InputFeed> feeds;              ///< in feed order; frames never fall
    /// Rising frame order; the first on frame 1 for every run the game records.
    std::vector<ReplayScreenSize> screenSizes;

    /// Seconds frame `frame` (1-based) ran for.
    float FrameSeconds(std::int64_t frame) const;

    std::string ToText() const;
    /// The lines before the first frame: what a recorder writes as the run starts.
    std::string HeaderText() const;
    /// Appends frame `frame`'s lines: its own time when given, the screen size when given, then
    /// `feeds` (all of that frame). Nothing at all is a bare `f FRAME`: the run got this far.
    static void AppendFrameText(std::string& out, std::int64_t frame, std::optional<float> seconds,
                                const ReplayScreenSize* size, std::span<const InputFeed> feeds);
    /// The last line, written when a run ends normally.
    static std::string EndText(std::int64_t frames);

    using ReadResult = ReplayReadResult;
    static ReadResult Parse(std::string_view text);
    /// Reads and parses `path`; errors name the file.
    static ReadResult Load(const std::filesystem::path& path);
    /// Writes atomically enough for a tool: a temporary file renamed over `path`. False: `error`.
    bool Save(const std::filesystem::path& path, std::string& error) const;
};

struct ReplayReadResult {
    std::optional<ReplayFile> file;
    std::string error;  ///< when there is no file: what is wrong, with its line
    /// With a file that has no end line (the run crashed or was killed): that the recording stops
    /// early, at which frame and line, and which cut line was dropped. Empty for a whole file.
    std::string note;
};

/// 64-bit FNV-1a, the hash of the content fingerprint and of the starting record.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);
std::string HexOf(std::uint64_t value);

}  // namespace hunt
