// Draws a scene into its window in the render step of the frame: the world through the main
// camera (meshes lit by one soft directional light, ground shadow blobs, lines, particles,
// world-space canvases), then the screen interface, then the debug overlay (F1).
//
// Every Renderer, ShadowBlob and CharacterPose lists itself here while enabled, window or not:
// headless runs create the system too and it simply draws nothing until Attach() gives it a
// window. All OpenGL work lives in the .cpp files of this module.
//
// Lifecycle: scene.GetSystem<SceneRenderer>() (usually made by the first renderer), Attach(window)
// by the window app once the window is open; the window must outlive the scene (or Detach first).
// Release() hands the window's GPU objects on to the next scene's renderer (a loading picture's
// to the game's), so the shaders, uploads and glyph atlases are not made twice.
// Screenshot() draws the current frame and writes it as PNG without showing it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Types.h"
#include "engine/physics/DebugDraw.h"

namespace hunt {

class Camera;
class CharacterPose;
class Renderer;
class ShadowBlob;
class Window;

/// The one light of the scene and the ambient around it.
struct SceneLight {
    /// Direction the light travels (from the sun towards the ground), world axes.
    Vector3 direction{0.45f, -1.0f, 0.25f};
    Color color = Color(1.0f, 0.96f, 0.88f) * 0.62f;
    /// Ambient on surfaces facing up / down; the blend between them gives shapes a soft volume.
    Color skyAmbient{0.55f, 0.58f, 0.62f};
    Color groundAmbient{0.38f, 0.36f, 0.33f};
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    float frameMilliseconds = 0.0f;  ///< real time of the last frame, as the frame loop measured it
    /// Meshes and textures held on the graphics side (a software renderer keeps them in our memory).
    std::size_t gpuCopies = 0;
};

class SceneRenderer : public SceneSystem {
public:
    struct Gpu;  // OpenGL objects, defined in the .cpp
    struct GpuDeleter {
        void operator()(Gpu* gpu) const;
    };
    /// What a renderer built on a window's GL context: compiled shaders, uploaded meshes and
    /// textures, baked glyph atlases. Let go of it before the window closes.
    using GpuObjects = std::unique_ptr<Gpu, GpuDeleter>;

    SceneLight light;
    /// The debug overlay (scene tree, components, channels, counters); F1 toggles it.
    bool showDebugOverlay = false;
    /// Draws collider and navigation shapes over the world (plus whatever is in `debugDraw`).
    bool showDebugShapes = false;
    /// Shapes to draw this frame; anyone may add, it is cleared after each draw.
    DebugDraw debugDraw;
    /// Drawn when no camera is enabled.
    Color fallbackBackground = Color::FromHex(0x2B3A42);

    explicit SceneRenderer(Scene& scene);
    ~SceneRenderer() override;

    /// Starts drawing into `window` (its GL context must be current). False and a message when
    /// the shaders cannot be built.
    bool Attach(Window& window, std::string* error = nullptr);
    /// Starts drawing into `window` with what another renderer on it released: nothing is built
    /// again. `gpu` must come from this window.
    void Attach(Window& window, GpuObjects gpu);
    void Detach();
    /// Detaches, handing over the GPU objects instead of freeing them. Text measures with the
    /// headless glyph advance again until the next Attach, as before the first.
    GpuObjects Release();
    bool attached() const { return window_ != nullptr; }
    Window* window() const { return window_; }

    // ---- lists (called by the components) ----
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void Add(ShadowBlob& b);
    void Remove(ShadowBlob& b);
    void Add(CharacterPose& p);
    void Remove(CharacterPose& p);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<ShadowBlob*>& shadowBlobs() const { return blobs_; }

    /// Tells the cameras and canvases the window's drawable size. Drawing does it too; the window
    /// loop also calls it before each frame so input and game code see the size of this frame.
    void SyncScreenSize();

    /// Draws the scene (no swap), reads the picture and writes a PNG. False with a message on failure.
    bool Screenshot(const std::filesystem::path& path, std::string* error = nullptr);
    /// Takes a screenshot during the next render step, before the picture is shown.
    void RequestScreenshot(std::filesystem::path path) { pendingScreenshot_ = std::move(path); }
    bool screenshotPending() const { return !pendingScreenshot_.empty(); }
    /// Result of the last requested screenshot ("" = written).
    const std::string& lastScreenshotError() const { return lastScreenshotError_; }

    const RenderStats& stats() const { return stats_; }

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "SceneRenderer"; }

private:
    void Draw();
    void DrawWorld(const Camera& camera);
    void DrawInterface();

    void Hook(Window& window);

    Window* window_ = nullptr;
    GpuObjects gpu_;
    std::vector<Renderer*> renderers_;
    std::vector<ShadowBlob*> blobs_;
    std::vector<CharacterPose*> poses_;
    std::filesystem::path pendingScreenshot_;
    std::string lastScreenshotError_;
    RenderStats stats_;
    int overlayHook_ = 0;
};

}  // namespace hunt
