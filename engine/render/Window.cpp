/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into input, pause and
 * quit reports. Open settles the number of samples, if need be by making a hidden trial window to
 * learn which renderer is in use, then connects the default callbacks and starts WindowInput. Each
 * frame PumpEvents brings vertical sync up to date and passes events through the player input
 * filter, the hooks and Handle, in that order. Focus and minimising feed one pause state, which is
 * reported only when it changes.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cctype>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/WindowInput.h"

namespace hunt {

namespace {
// SDL reads these attributes when it creates the window and context, so they must be set before
// both. On success the caller owns the two; on failure null is returned and no window is left
// open.
SDL_Window* CreateWithContext(const WindowOptions& o, int samples, SDL_GLContext& context, bool hidden = false) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (window == nullptr) return nullptr;
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return window;
}

// Needs a current context; glGetString may return null, which std::string cannot be built from.
std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// What the player does with the pointer, keys and game controllers (the window's own events,
// closing and focus, are not among them).
bool IsPlayerInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Looks for a known name anywhere in the string, ignoring case, as drivers add details around it.
// Names added to the list must be lower case, because only the driver's string is lowered.
bool Window::IsSoftwareRenderer(const std::string& renderer) {
    const std::string r = Lower(renderer);
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "lavapipe"}) {
        if (r.find(name) != std::string::npos) return true;
    }
    return false;
}

// Each failure fills `error` and returns null. The hints come first because SDL has to know them
// before video starts and events arrive.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Mouse clicks should not also arrive as touches, nor touches as mouse clicks: the input layer
    // gets each pointer once.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.allowOffscreen && driver != nullptr && std::string(driver) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "cannot open a window: no display available (set DISPLAY, or run under xvfb-run)";
        return nullptr;
    }
    // Game controllers are optional: a failure here only means no gamepad.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("window: game controllers unavailable: ") + SDL_GetError());
    }
    std::unique_ptr<Window> w(new Window());
    SDL_GLContext context = nullptr;
    int samples = options.msaaSamples;
    if (samples < 0) {
        // Which renderer it is shows only once a context exists: open without multisampling,
        // hidden, and open again with it only on a graphics card.
        w->window_ = CreateWithContext(options, 0, context, true);
        // If the trial fails, samples stays at -1, which skips both attempts below and leads
        // straight to the error.
        if (w->window_ != nullptr) {
            SDL_GL_MakeCurrent(w->window_, context);
            if (IsSoftwareRenderer(GlString(GL_RENDERER))) {
                // The trial window already has no multisampling, so on a software renderer it is
                // shown and kept.
                SDL_ShowWindow(w->window_);
                samples = 0;
            } else {
                // The sample count is fixed when a window is made, so this one cannot be upgraded.
                // Clearing window_ and context sends the code on to create a new pair with
                // kAutoSamples.
                SDL_GL_DeleteContext(context);
                SDL_DestroyWindow(w->window_);
                w->window_ = nullptr;
                context = nullptr;
                samples = WindowOptions::kAutoSamples;
            }
        }
    }
    // Runs for an explicit sample count or after the trial was thrown away; a kept trial window
    // skips it.
    if (w->window_ == nullptr && samples >= 0) w->window_ = CreateWithContext(options, samples, context);
    // A driver may refuse multisampling altogether, so a failed attempt with samples is repeated
    // once without.
    if (w->window_ == nullptr && samples > 0) {
        samples = 0;
        w->window_ = CreateWithContext(options, 0, context);
    }
    if (w->window_ == nullptr) {
        error = std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    w->context_ = context;
    // The window may be a new one since the trial, so its context has to be made current before
    // the strings are read.
    SDL_GL_MakeCurrent(w->window_, context);
    w->glVersion_ = GlString(GL_VERSION);
    w->glRenderer_ = GlString(GL_RENDERER);
    w->software_ = IsSoftwareRenderer(w->glRenderer_);
    int gotSamples = 0;
    // Asks what the driver really granted, which can differ from the request; samples_ stays 0 if
    // none were asked for.
    if (samples > 0 && SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &gotSamples) == 0) w->samples_ = gotSamples;
    Debug::Log("window: " + w->glRenderer_ + (w->software_ ? " (software)" : "") + ", OpenGL " + w->glVersion_ +
               ", multisampling " + (w->samples_ > 0 ? std::to_string(w->samples_) + "x" : std::string("off")));
    // Epoxy gives the version as major times ten plus minor, so 3.2 reads as 32 and is turned
    // down.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + w->glVersion_;
        return nullptr;  // the destructor closes what was opened
    }
    // -2 equals neither 0 nor 1, so the ApplyVSync call below is sure to set the swap interval.
    // The option must reach vSyncCount before that call, which reads it; -1 leaves the
    // application's value alone.
    w->vsyncApplied_ = -2;
    if (options.vsync >= 0) Application::vSyncCount = options.vsync;
    w->ApplyVSync();
    w->onPause = [](bool paused) { Application::ReportPaused(paused); };
    w->onQuit = [] { Application::RequestQuit(); };
    Application::isHeadless = false;
    WindowInput::Begin(*w);
    return w;
}

// Takes things down in reverse: input while the window still exists, then the context, then its
// window, and SDL's subsystems last.
Window::~Window() {
    WindowInput::End(*this);
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Cheap to call each frame, as it returns unless the wish changed. The swap interval belongs to
// the current context, so this window's context must be current.
void Window::ApplyVSync() {
    const int wanted = Application::vSyncCount > 0 ? 1 : 0;
    if (wanted == vsyncApplied_) return;
    // Recorded before the driver answers, so a refusal is logged once and not asked for again
    // every frame.
    vsyncApplied_ = wanted;
    const bool applied = SDL_GL_SetSwapInterval(wanted) == 0;
    vsyncActive_ = wanted != 0 && applied;
    if (!applied && wanted != 0) {
        Debug::Log(std::string("window: vertical sync unavailable (") + SDL_GetError() +
                   "); frames are paced by the clock");
    }
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when the display does not state one, so that case also ends at 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::PumpEvents() {
    ApplyVSync();
    // BeginFrame and EndFrame enclose the polling, so all the input handled in between belongs to
    // one frame.
    WindowInput::BeginFrame(*this);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Filtered before the hooks, so neither they nor Handle see the player's input while
        // playerInput is off. Escape is matched by its scancode, the key's physical place.
        if (!playerInput && IsPlayerInput(event)) {
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && onQuit) onQuit();
            continue;
        }
        // A hook must not add or remove hooks while it runs: that would change the vector this
        // loop is walking through.
        for (auto& [id, hook] : hooks_) hook(event);
        Handle(event);
    }
    WindowInput::EndFrame(*this);
}

// Drops repeats. Minimising can bring both a focus loss and a minimise event, yet onPause hears of
// it once.
void Window::SetPaused(bool paused) {
    if (paused == pausedReported_) return;
    pausedReported_ = paused;
    if (onPause) onPause(paused);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (onQuit) onQuit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (onQuit) onQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    if (playerInput) WindowInput::LostFocus();
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    // Focus alone does not end the pause: a window still minimised stays paused
                    // until it is restored.
                    SetPaused(minimized_);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    // The mirror case: a window restored without focus stays paused until focus
                    // returns, so both conditions must clear, in either order.
                    SetPaused(!focused_);
                    break;
                default:
                    break;
            }
            return;
        default:
            WindowInput::Handle(*this, event);
            return;
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
    ++framesShown_;
}

// Use this for the viewport and size() for pointer positions: on a screen with two pixels per
// logical unit, a window 540 wide is drawn 1080 wide.
Vector2Int Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

Vector2Int Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer hook. Hooks run in
// the order they were added, and whatever one captures must live until it is removed.
int Window::AddEventHook(EventHook hook) {
    const int id = nextHook_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

// An id that is unknown or already removed changes nothing.
void Window::RemoveEventHook(int id) {
    std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
}

bool Window::Rumble(int milliseconds) { return WindowInput::Rumble(milliseconds); }

}  // namespace hunt
