// The game window: an SDL2 window with an OpenGL 3.3 core context, portrait by default.
//
// It pumps SDL's events once per frame: pointer, keyboard and game controller input go to the
// interface's Input; focus loss / minimise / restore report a pause (onPause), closing reports a
// quit (onQuit). Both default to Application::ReportPaused / RequestQuit, which the frame loop
// delivers to the scene; the app may replace them. Other modules can watch raw events through
// AddEventHook (the debug overlay does).
//
// Lifecycle: Open() once at start-up (nullptr and a clear error when there is no display or no
// OpenGL 3.3); the window must outlive every scene whose SceneRenderer is attached to it.
// Only this module and audio touch SDL, so the header names no SDL type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"

struct SDL_Window;
union SDL_Event;

namespace hunt {

struct WindowOptions {
    int width = 540;   ///< logical pixels
    int height = 960;  ///< logical pixels (portrait)
    std::string title = "Hunt";
    bool resizable = true;
    /// Anti-aliasing samples (0 = off); falls back to off when the driver refuses. -1 picks for the
    /// renderer: kAutoSamples on a graphics card, off on a software renderer (llvmpipe and the like
    /// shade every sample on the CPU, which would cost about half of each frame).
    int msaaSamples = -1;
    static constexpr int kAutoSamples = 4;
    /// Vertical sync on (Application::vSyncCount 1) or off (0); -1 = use Application::vSyncCount.
    int vsync = -1;
    /// With no display SDL falls back to an invisible offscreen window. A player would see
    /// nothing, so that counts as "no display" unless asked for (tests that draw and read back).
    bool allowOffscreen = false;
};

class Window {
public:
    using EventHook = std::function<void(const SDL_Event& event)>;

    /// Opens the window, or returns null and fills `error` with what a user should read.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles every pending event (input, focus, close). Call once at the start of each frame.
    void PumpEvents();
    void SwapBuffers();
    /// Pictures shown in this window so far (swaps).
    std::int64_t framesShown() const { return framesShown_; }
    /// Applies Application::vSyncCount when it changed.
    void ApplyVSync();
    /// Vertical sync is asked for and the driver does it (swaps wait for the display).
    bool vsyncActive() const { return vsyncActive_; }
    /// The display's refresh rate in hertz (60 when it does not say).
    int refreshRate() const;

    /// Pixels the picture has (may exceed size() on high-density screens).
    Vector2Int drawableSize() const;
    /// Logical size (what pointer coordinates use).
    Vector2Int size() const;
    bool minimized() const { return minimized_; }
    bool focused() const { return focused_; }

    /// Focus lost or minimised (true), back (false). Default: Application::ReportPaused.
    std::function<void(bool paused)> onPause;
    /// The user closed the window. Default: Application::RequestQuit.
    std::function<void()> onQuit;
    /// Whether the player's pointer, keys and game controllers reach Input (and the event hooks).
    /// Off while a recorded run is shown, whose input comes from the file: then the only input
    /// heard is Esc, which counts as closing the window (onQuit); focus changes still report.
    bool playerInput = true;

    /// Rumbles the connected game controllers (the desktop's vibration); false when there is none.
    static bool Rumble(int milliseconds);
    /// Sees every event before the window handles it. Returns an id for RemoveEventHook.
    int AddEventHook(EventHook hook);
    void RemoveEventHook(int id);

    SDL_Window* native() const { return window_; }
    void* glContext() const { return context_; }
    /// The OpenGL version string the driver reported.
    const std::string& glVersion() const { return glVersion_; }
    /// The renderer string the driver reported, and whether it draws on the CPU.
    const std::string& glRenderer() const { return glRenderer_; }
    bool softwareRenderer() const { return software_; }
    /// Anti-aliasing samples the window got (0 = off).
    int msaaSamples() const { return samples_; }

    /// Whether a GL_RENDERER string names a renderer that draws on the CPU.
    static bool IsSoftwareRenderer(const std::string& renderer);

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::vector<std::pair<int, EventHook>> hooks_;
    int nextHook_ = 1;
    int vsyncApplied_ = -2;
    bool vsyncActive_ = false;
    bool minimized_ = false;
    bool focused_ = true;
    bool pausedReported_ = false;
    std::string glVersion_;
    std::string glRenderer_;
    bool software_ = false;
    int samples_ = 0;
    std::int64_t framesShown_ = 0;
};

}  // namespace hunt
