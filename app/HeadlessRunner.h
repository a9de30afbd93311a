// Runs a scene without a window at a fixed frame time, printing progress to the terminal.
//
// Lifecycle: made by main for `--headless` (or when no display is available), runs until the
// given seconds of game time have passed or a quit is requested (SIGINT/SIGTERM), then delivers
// the quit notification so the game saves, and returns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Scene.h"

namespace hunt {

struct HeadlessOptions {
    std::optional<float> seconds;        ///< game seconds to run, at least one frame; unset = until quit
    std::optional<std::int64_t> frames;  ///< frames to run instead of `seconds` (a replay's length)
    float frameSeconds = 1.0f / 60.0f;   ///< fixed frame time
    float progressEverySeconds = 5.0f;   ///< how often a progress line is printed
    /// Keep pace with the wall clock (a person watching); off = as fast as the machine goes
    /// (tests, balance runs, benchmarks).
    bool realTime = false;
    /// Called just before frame `frame` (1-based) runs, to feed its input; returns the frame's time,
    /// which then replaces `frameSeconds` (a replay's recorded frames). Unset: the fixed time.
    std::function<float(std::int64_t frame)> beginFrame;
    /// Extra words for the progress line (e.g. the game's state); may be empty.
    std::function<std::string()> describe;
};

class HeadlessRunner {
public:
    /// Returns the number of frames run.
    static long Run(Scene& scene, const HeadlessOptions& options);
};

}  // namespace hunt
