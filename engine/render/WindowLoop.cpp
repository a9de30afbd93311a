#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace hunt {

int WindowLoop::Run(Scene& scene, Window& window, const WindowLoopOptions& options) {
    SceneRenderer& renderer = scene.GetSystem<SceneRenderer>();
    std::string error;
    if (!renderer.Attach(window, &error)) {
        Debug::LogError("window: the renderer could not start: " + error);
        return 1;
    }
    FrameLoop loop(scene);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0.0;
    bool first = true;
    int code = 0;
    while (!Application::quitRequested()) {
        window.PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = first ? 1.0f / 60.0f : static_cast<float>(static_cast<double>(now - last) / frequency);
        first = false;
        last = now;
        dt = std::clamp(dt, 1e-4f, options.maxFrameSeconds);
        elapsed += dt;
        const bool lastFrame = options.seconds && elapsed >= *options.seconds;
        if (lastFrame && !options.screenshot.empty()) renderer.RequestScreenshot(options.screenshot);
        renderer.SyncScreenSize();
        loop.RunFrame(dt);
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
        } else if (Application::targetFrameRate > 0) {
            const double budget = 1.0 / Application::targetFrameRate;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    Application::RequestQuit();
    Application::Deliver(scene);
    renderer.Detach();
    return code;
}

}  // namespace hunt
