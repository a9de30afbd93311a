// The F1 debug overlay (Dear ImGui): scene tree with each object's components (type, enabled),
// channels that have listeners, tween and routine counts, frame time and draw counts. Games can
// add their own panels (the player record) with AddPanel.
//
// Internal to the renderer. Lifecycle: Init with the window's GL context current (one overlay at
// a time: ImGui is process-wide), Draw once per frame while shown, Shutdown before the context goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace hunt {

class Scene;
class Window;
struct RenderStats;

class DebugOverlay {
public:
    bool Init(Window& window);
    void Shutdown();
    /// Passes an event to ImGui; true when the overlay wants it (the game should not see it).
    bool ProcessEvent(const SDL_Event& event);
    /// `showShapes`: the renderer's switch for collider and navigation shapes (a checkbox here).
    void Draw(Scene& scene, const RenderStats& stats, bool* showShapes);
    bool ready() const { return ready_; }

    /// Extra windows drawn inside the overlay (called between ImGui::NewFrame and Render).
    static void AddPanel(std::string title, std::function<void()> draw);
    static void ClearPanels();

private:
    bool ready_ = false;
};

}  // namespace hunt
