// A picture widget: a sprite (by name; the renderer draws the named shape or texture) tinted by
// `color`, drawn whole, nine-sliced, or partly filled (progress bars, radial timers of interaction
// zones).
//
// Filled images show `fillAmount` (0..1, clamped when set) of the rect: Horizontal from the left
// (fillOrigin 0) or right (1) edge, Vertical from the bottom (0) or top (1), Radial360 sweeping
// around the centre from the bottom (0), right (1), top (2) or left (3), clockwise unless
// `fillClockwise` is off. FilledRect and RadialArc give the renderer the exact part to draw.
//
// Lifecycle: an ordinary component on a widget object.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace hunt {

/// A picture by name ("coin", "panel_rounded"); empty draws a plain rectangle of the colour.
struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// fillOrigin values by fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// The visible part of a radial fill: from `startDegrees` (counter-clockwise from +X) over
/// `sweepDegrees` (negative = clockwise).
struct RadialArc {
    float startDegrees = 0.0f;
    float sweepDegrees = 0.0f;
};

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  ///< see OriginHorizontal / OriginVertical / Origin360
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);

    /// For Horizontal and Vertical fills the part of `rect` that shows; the whole rect otherwise.
    Rect FilledRect(const Rect& rect) const;
    /// For Radial360 fills the arc that shows (a full turn for other types).
    RadialArc RadialFillArc() const;

    const char* TypeName() const override { return "Image"; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace hunt
