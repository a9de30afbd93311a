// A ribbon through a list of points: track trails, aim lines, zone outlines. Colour runs along
// it from `colorGradient`, width from `widthCurve` x `widthMultiplier`, and the material's texture
// repeats along it with `textureScale` / `textureOffset` (scroll the offset to make it flow).
//
// Lifecycle: a plain Renderer. Points are in world space (or the object's space when
// !useWorldSpace). BuildRibbon turns them into triangles for a given view; the renderer calls it
// every frame and tests can call it headless.
#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace hunt {

enum class LineAlignment {
    View,        ///< the ribbon turns to face the camera
    TransformZ,  ///< the ribbon lies across the object's forward axis (a line on the ground: turn
                 ///< the object to face up)
};

enum class LineTextureMode {
    Stretch,  ///< u runs 0..1 over the whole line
    Tile,     ///< u counts metres along the line
};

struct RibbonVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    /// Metres; multiplies widthCurve.
    float widthMultiplier = 0.2f;
    /// Width along the line (time 0..1 = start..end); empty = 1 all along.
    AnimationCurve widthCurve;
    Gradient colorGradient;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Applied to the ribbon's UVs before the material's own scale and offset.
    Vector2 textureScale{1.0f, 1.0f};
    Vector2 textureOffset{0.0f, 0.0f};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    /// Start/end colours as a two-key gradient (alpha included).
    void SetColors(const Color& start, const Color& end) { colorGradient = Gradient::TwoColors(start, end); }
    /// Start/end widths in metres: sets the curve and a multiplier of 1.
    void SetWidths(float start, float end);

    /// Two vertices per point (left, right), world space, for a camera at `cameraPosition` looking
    /// along `cameraForward`; triangles are (2i, 2i+1, 2i+2), (2i+1, 2i+3, 2i+2). Empty for fewer
    /// than two points.
    void BuildRibbon(const Vector3& cameraPosition, const Vector3& cameraForward, bool orthographic,
                     std::vector<RibbonVertex>& out) const;

    const char* TypeName() const override { return "LineRenderer"; }

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace hunt
