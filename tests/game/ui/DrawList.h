// Test helpers: what the screen canvases draw, back to front, with each graphic's rect on the
// screen, for tests that ask what covers what.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace hunt::test {

/// Every graphic the scene's canvases draw, back to front (lays them out first).
inline std::vector<WidgetDrawItem> DrawList(const Scene& scene) {
    Canvas::UpdateCanvases(scene);
    std::vector<WidgetDrawItem> drawn;
    for (Canvas* canvas : Canvas::SortedCanvases(scene)) canvas->CollectDrawList(drawn);
    return drawn;
}

/// The item's rect on the screen (pixels, +Y up).
inline Rect ScreenRectOf(const WidgetDrawItem& item) {
    Vector2 low(item.corners[0]), high(item.corners[0]);
    for (const Vector3& corner : item.corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::MinMax(low, high);
}

/// The two share more than an edge.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

}  // namespace hunt::test
