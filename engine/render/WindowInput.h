// Turns the window's SDL events into the interface's input state (pointers, keys, game
// controllers). Internal to the render module: Window calls it while pumping events.
#pragma once

union SDL_Event;

namespace hunt {

class Window;

class WindowInput {
public:
    static void Begin(Window& window);
    static void End(Window& window);
    static void BeginFrame(Window& window);
    static void Handle(Window& window, const SDL_Event& event);
    static void EndFrame(Window& window);
    /// Lifts every pointer, key and button: nothing stays held while the window is away.
    static void LostFocus();
    /// Rumbles every connected game controller for `milliseconds` (0 stops). False when none rumbled.
    static bool Rumble(int milliseconds);
};

}  // namespace hunt
