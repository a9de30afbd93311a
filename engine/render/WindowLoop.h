// The frame loop of a windowed run: pump events, run one frame of real time, deliver pause/quit,
// draw (the SceneRenderer's render step), until the window closes, a quit is requested, or the
// given seconds have passed. With a screenshot path, the last frame is written as PNG before it is
// shown, then the loop ends.
//
// Lifecycle: called by the app once the window is open and the scene is built; attaches the
// scene's SceneRenderer to the window for the run and detaches it at the end.
#pragma once

#include <filesystem>
#include <optional>

namespace hunt {

class Scene;
class Window;

struct WindowLoopOptions {
    std::optional<float> seconds;      ///< real seconds to run; unset = until quit
    std::filesystem::path screenshot;  ///< PNG written at the end (needs `seconds`)
    /// Longest frame time fed to the game (a stall or a breakpoint must not jump the world).
    float maxFrameSeconds = 0.1f;
};

class WindowLoop {
public:
    /// Returns 0, or 1 when the renderer could not start or the screenshot could not be written.
    static int Run(Scene& scene, Window& window, const WindowLoopOptions& options);
};

}  // namespace hunt
