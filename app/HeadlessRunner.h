// Runs a scene without a window at a fixed frame time, printing progress to the terminal.
//
// Lifecycle: made by main for `--headless` (or when no display is available), runs until the
// given seconds of game time have passed or a quit is requested (SIGINT/SIGTERM), then delivers
// the quit notification so the game saves, and returns.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Scene.h"

namespace hunt {

struct HeadlessOptions {
    std::optional<float> seconds;       ///< game seconds to run, at least one frame; unset = until quit
    float frameSeconds = 1.0f / 60.0f;  ///< fixed frame time
    float progressEverySeconds = 5.0f;  ///< how often a progress line is printed
    /// Keep pace with the wall clock (a person watching); off = as fast as the machine goes
    /// (tests, balance runs, benchmarks).
    bool realTime = false;
    /// Extra words for the progress line (e.g. the game's state); may be empty.
    std::function<std::string()> describe;
};

class HeadlessRunner {
public:
    /// Returns the number of frames run.
    static long Run(Scene& scene, const HeadlessOptions& options);
};

}  // namespace hunt
