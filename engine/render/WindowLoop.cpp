#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace hunt {

namespace {

using Clock = std::chrono::steady_clock;

/// Frames a second to hold the loop to: the game's cap, else the display's rate when vertical
/// sync is asked for but cannot pace the swaps (a loading screen would spin as fast as it can).
/// 0: no cap (vertical sync paces it).
int FrameRateCap(const Window& window) {
    if (Application::targetFrameRate > 0) return Application::targetFrameRate;
    if (Application::vSyncCount > 0 && !window.vsyncActive()) return window.refreshRate();
    return 0;
}

/// Wall-clock seconds a frame should last: a replayed frame's own time (`given`, when above 0),
/// else the cap's. 0: no pacing.
double FrameBudget(const Window& window, float given) {
    if (given > 0.0f) return given;
    const int rate = FrameRateCap(window);
    return rate > 0 ? 1.0 / rate : 0.0;
}

bool AttachTo(SceneRenderer& renderer, Window& window) {
    if (renderer.window() == &window) return true;
    std::string error;
    if (renderer.Attach(window, &error)) return true;
    Debug::LogError("window: the renderer could not start: " + error);
    return false;
}

/// How long the player has waited for the picture that was just shown.
void LogShown(const std::string& what) {
    Debug::Log("window: " + what + " shown " + std::to_string(std::lround(Application::SecondsSinceStart() * 1000.0)) +
               " ms after start");
}

}  // namespace

int WindowLoop::ShowUntil(Scene& scene, Window& window, const std::function<bool()>& done) {
    SceneRenderer& renderer = scene.GetSystem<SceneRenderer>();
    if (!AttachTo(renderer, window)) return 1;
    const bool firstInWindow = window.framesShown() == 0;
    renderer.Step(FrameStep::Render);
    if (firstInWindow) LogShown("first frame");
    bool uncovered = false;
    const int hook = window.AddEventHook([&uncovered](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) uncovered = true;
    });
    Vector2Int shownSize = window.drawableSize();
    while (!Application::quitRequested() && !done()) {
        window.PumpEvents();
        if (uncovered || window.drawableSize() != shownSize) {
            uncovered = false;
            shownSize = window.drawableSize();
            renderer.Step(FrameStep::Render);
        }
        // Short naps: the wait is usually a few tenths of a second, and its end should show at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    window.RemoveEventHook(hook);
    return 0;
}

int WindowLoop::Run(Scene& scene, Window& window, const WindowLoopOptions& options) {
    SceneRenderer& renderer = scene.GetSystem<SceneRenderer>();
    if (!AttachTo(renderer, window)) return 1;
    const bool firstInWindow = window.framesShown() == 0;
    FrameLoop loop(scene);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0.0;
    bool first = true;
    int code = 0;
    Clock::time_point due = Clock::now();
    std::int64_t frame = 0;
    while (!Application::quitRequested() && !(options.frames && frame >= *options.frames)) {
        window.PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = first ? 1.0f / 60.0f : static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        dt = std::clamp(dt, 1e-4f, options.maxFrameSeconds);
        renderer.SyncScreenSize();
        ++frame;
        // After the window's size, so a hook that sizes the screen has the last word for the frame.
        if (options.beginFrame) dt = options.beginFrame(frame);
        elapsed += dt;
        const bool lastFrame =
            (options.seconds && elapsed >= *options.seconds) || (options.frames && frame >= *options.frames);
        if (lastFrame && !options.screenshot.empty()) renderer.RequestScreenshot(options.screenshot);
        loop.RunFrame(dt);
        if (first) {
            first = false;
            LogShown(firstInWindow ? std::string("first frame") : options.sceneName);
        }
        Application::Deliver(scene);
        if (lastFrame) {
            if (!options.screenshot.empty()) {
                if (renderer.lastScreenshotError().empty()) {
                    Debug::Log("screenshot written to " + options.screenshot.string());
                } else {
                    code = 1;
                }
            }
            break;
        }
        if (window.minimized()) {
            SDL_Delay(16);  // nothing is seen; do not spin a core drawing it
            due = Clock::now();
        } else if (const double budget = FrameBudget(window, options.beginFrame ? dt : 0.0f); budget > 0.0) {
            // Paced against a running deadline, so the rate holds on average whatever each frame
            // took; after a stall longer than a frame the deadline starts again from now (a slow
            // machine shows a replay slower rather than rushing to catch up).
            const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget));
            due += step;
            const auto now2 = Clock::now();
            if (now2 > due + step) due = now2;
            std::this_thread::sleep_until(due);
        } else {
            due = Clock::now();
        }
    }
    Application::RequestQuit();
    Application::Deliver(scene);
    renderer.Detach();
    return code;
}

}  // namespace hunt
