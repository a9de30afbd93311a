/*
 * Looks up a widget's RectTransform through its transform, and its root canvas, anew on each call;
 * nothing is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Assert.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hunt {

RectTransform& Graphic::rectTransform() const {
    auto* rt = RectTransform::Of(&transform());
    HUNT_ASSERT(rt != nullptr, "widgets need a RectTransform: make the object with CreateUIObject");
    return *rt;
}

Canvas* Graphic::canvas() const { return Canvas::RootCanvasOf(*this); }

}  // namespace hunt
