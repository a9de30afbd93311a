// The frame loop of a windowed run: pump events, run one frame of real time, deliver pause/quit,
// draw (the SceneRenderer's render step), until the window closes, a quit is requested, or the
// given seconds (or frames) have passed. With a screenshot path, the last frame is written as PNG
// before it is shown, then the loop ends.
//
// A recorded run shown in the window (a replay) takes each frame's time and input from a hook
// instead of the clock and the player, and is paced so each frame lasts its time on the wall
// clock: a person watches it at the speed it was played.
//
// Before it, ShowUntil can hold a still picture of another scene (a loading screen) in the window
// while the real scene is made: that scene never runs a frame, so no game time passes.
//
// Lifecycle: called by the app once the window is open and the scene is built; attaches the
// scene's SceneRenderer to the window for the run (unless it already is, with what a loading
// picture's renderer released) and detaches it at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hunt {

class Scene;
class Window;

struct WindowLoopOptions {
    std::optional<float> seconds;        ///< real seconds to run; unset = until quit
    std::optional<std::int64_t> frames;  ///< frames to run (a replay's length); unset = no limit
    std::filesystem::path screenshot;    ///< PNG written at the end (needs `seconds` or `frames`)
    /// Called just before frame `frame` (1-based) runs, after the window's events and its size
    /// were taken: feeds that frame's input and sizes its screen, and returns its time in seconds
    /// (above 0, at most maxFrameSeconds), which replaces the clock's. Unset: the clock's time.
    std::function<float(std::int64_t frame)> beginFrame;
    /// Longest frame time fed to the game (a stall or a breakpoint must not jump the world).
    float maxFrameSeconds = 0.1f;
    /// What the log calls the first frame when the window showed a picture before (a loading
    /// screen): "window: <sceneName> shown N ms after start". Else it is the window's first frame.
    std::string sceneName = "scene";
};

class WindowLoop {
public:
    /// Returns 0, or 1 when the renderer could not start or the screenshot could not be written.
    static int Run(Scene& scene, Window& window, const WindowLoopOptions& options);
    /// Draws `scene` as it stands, without running a frame of it, and keeps the window answering
    /// (events pumped, drawn again when resized or uncovered) until `done()` holds or a quit is
    /// asked for. Leaves the scene's SceneRenderer attached, for its GPU objects to be released
    /// to the next scene's. Returns 0, or 1 when the renderer could not start.
    static int ShowUntil(Scene& scene, Window& window, const std::function<bool()>& done);
};

}  // namespace hunt
