// Small builders for the game's interface trees (the loading screen, the HUD, the panels): a
// widget with anchors and size, a widget stretched over its parent, a picture, a text label.
// Their colours come from Palette.
//
// Plain functions; call them inside a scene build scope so the widgets wake once complete.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hunt {

class WidgetFactory {
public:
    static constexpr Vector2 kCenter{0.5f, 0.5f};

    /// A widget anchored at `anchor` (0..1 of the parent), placed by its `pivot`, canvas units.
    static RectTransform& Widget(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size,
                                 Vector2 anchor = kCenter, Vector2 pivot = kCenter);
    /// A widget covering its parent.
    static RectTransform& Stretch(Scene& scene, Transform& parent, const char* name);
    /// A sliced picture of a named sprite on `rect`; takes presses only when asked.
    static Image& Picture(RectTransform& rect, const char* sprite, Color color, bool takesPresses = false);
    /// A one-line label that takes no presses.
    static Text& Label(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size,
                       float fontSize, std::string text, TextAnchor alignment = TextAnchor::MiddleCenter,
                       Vector2 anchor = kCenter, Vector2 pivot = kCenter);
};

}  // namespace hunt
