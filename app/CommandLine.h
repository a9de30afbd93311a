// The `hunt` command line: what the user asked for, checked before anything starts.
//
//   hunt [--headless] [--autoplay] [--seconds S] [--seed N] [--data-dir DIR]
//        [--screenshot FILE] [--start-at STATION] [--sample] [--record-input FILE]
//   hunt --replay FILE [--headless] [--data-dir DIR] [--screenshot FILE]
//   hunt save show|export|import FILE|reset
//   hunt content check
// Options may stand before or after the sub-command (`hunt --data-dir X save show`).
//   hunt --help | --version
// Unknown or malformed arguments are an error with exit code 2 and a message naming the argument.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hunt {

enum class ProgramMode {
    Play,    // window when there is a display, else headless
    Sample,  // the engine sample scene in a window
    SaveShow,
    SaveExport,
    SaveImport,
    SaveReset,
    ContentCheck,
    Help,
    Version,
};

struct CommandLine {
    /// The run lengths --seconds takes: a millisecond (still one frame) to about 11.5 days of game
    /// time, far more than any test or balance run needs and well inside what a frame count holds.
    static constexpr double kMinSeconds = 0.001;
    static constexpr double kMaxSeconds = 1000000.0;
    /// The seed of a run that names none. Fixed, so a run is always repeatable from its arguments.
    static constexpr std::uint64_t kDefaultSeed = 0;

    ProgramMode mode = ProgramMode::Play;
    bool headless = false;
    bool autoplay = false;
    std::optional<float> seconds;       ///< run length, kMinSeconds..kMaxSeconds. Unset: until quit.
    std::optional<std::uint64_t> seed;  ///< random seed of the run; unset: kDefaultSeed
    std::filesystem::path dataDir;      ///< where saves live; empty until resolved
    std::filesystem::path screenshot;   ///< PNG written after `seconds` or a replay's last frame (window modes)
    std::filesystem::path importFile;   ///< `save import FILE`
    std::string startAt;                ///< a hub station whose zone the hero starts in; empty: the spawn
    std::string startWorld;             ///< --start-world: a hunting world's name; empty: the hub
    std::filesystem::path recordInput;  ///< --record-input: where the run's input is written as it goes
    std::filesystem::path replay;       ///< --replay: a recorded run to play back (a window, or --headless)

    /// Parses argv. On failure returns nullopt and fills `error` with a message for the user.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    /// `$XDG_DATA_HOME/hunt` when set and absolute, else `~/.local/share/hunt`.
    static std::filesystem::path DefaultDataDir();
};

/// Exit codes of the program.
enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

}  // namespace hunt
