/*
 * Keeps the fill fraction within 0..1 and turns it into the shown part of a rect or a signed arc.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace hunt {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

Rect Image::FilledRect(const Rect& rect) const {
    if (type != ImageType::Filled) return rect;
    Rect shown = rect;
    if (fillMethod == FillMethod::Horizontal) {
        shown.width = rect.width * fillAmount_;
        // Keeps the right edge fixed: x 100, width 200 at 0.25 shows 50 from x 250.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) shown.x = rect.xMax() - shown.width;
    } else if (fillMethod == FillMethod::Vertical) {
        shown.height = rect.height * fillAmount_;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) shown.y = rect.yMax() - shown.height;
    }
    return shown;
}

RadialArc Image::RadialFillArc() const {
    if (type != ImageType::Filled || fillMethod != FillMethod::Radial360) return {-90.0f, -360.0f};
    static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // An origin outside 0..3 reads as bottom, so the table index stays in range; origin 1, a
    // quarter, clockwise gives {0, -90}.
    const int origin = fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0;
    const float sweep = 360.0f * fillAmount_;
    return {kStart[origin], fillClockwise ? -sweep : sweep};
}

}  // namespace hunt
