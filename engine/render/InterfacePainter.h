// Draws canvases: images (plain, nine-sliced rounded sprites, horizontal/vertical/radial fills)
// and text (rich-text runs, alignment, wrapping as the Text widget lays it out), in screen space
// or in the world; plus the debug shapes of physics and navigation.
//
// Internal to the renderer. Lifecycle: Init() loads the font and hands its glyph advances to the
// Text widget so layout and drawing agree; Shutdown() gives the headless advance back, and so does
// WithdrawGlyphAdvance() while the painter waits, font loaded, for its next scene.
#pragma once

#include <vector>

#include "engine/physics/DebugDraw.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"

namespace hunt {

class Canvas;
class Image;
class Text;
struct Rect;
struct WidgetDrawItem;

class InterfacePainter {
public:
    void Init();
    void Shutdown();
    /// Text measures with this painter's font (Init does it) / with the headless advance again.
    void ShareGlyphAdvance();
    void WithdrawGlyphAdvance();

    /// `inWorld`: a world-space canvas drawn with the camera's matrices (depth tested).
    /// `pixelsPerUnit`: about how many screen pixels one canvas unit covers (picks the font atlas).
    void DrawCanvas(const Canvas& canvas, RenderDevice& device, bool inWorld, float pixelsPerUnit = 1.0f);
    void DrawDebugShapes(const DebugDraw& shapes, const Vector3& cameraForward, RenderDevice& device);

private:
    void DrawImage(const Image& image, const WidgetDrawItem& item, RenderDevice& device, DrawState state);
    void DrawText(const Text& text, const WidgetDrawItem& item, RenderDevice& device, DrawState state,
                  float pixelsPerUnit);

    Font font_;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    bool fontReady_ = false;
};

}  // namespace hunt
