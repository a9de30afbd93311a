// The engine sample: a small world that shows each platform piece working under the game's
// camera — ground and boxes lit by the sun, a capsule hero steered by the floating joystick
// (mouse drag, WASD/arrows or a gamepad) with a shadow blob and procedural poses, a flowing track
// line, bursting coins, a world-space bar over the hero, and a panel with a button, a slider and
// rich text. Below the hero the monsters line up, each species beside its helper, and go through
// their moves on a loop of 4 s each: standing (from 0 s), running (4 s), attacking (8 s),
// flinching from blows (12 s), beaten to the ground (16 s), dead with the head taken (20 s); a
// screenshot's --seconds picks the move.
//
// `hunt --sample [--screenshot FILE --seconds S]` runs it in a window.
#pragma once

#include <filesystem>
#include <optional>

namespace hunt {

class Scene;

struct SampleOptions {
    std::filesystem::path screenshot;  ///< written after `seconds` (then the window closes)
    std::optional<float> seconds;      ///< unset: until the window is closed
};

/// Builds the sample into `scene` (works headless too; tests drive it).
void BuildSampleScene(Scene& scene);

/// Opens the window, builds the sample and runs it. Returns the process exit code (1 when no
/// window could be opened or the screenshot could not be written).
int RunSampleWindow(const SampleOptions& options);

}  // namespace hunt
