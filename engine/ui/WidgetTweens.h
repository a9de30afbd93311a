// Tween shortcuts on widgets: colour and alpha of graphics and canvas groups, image fill, slider
// value, anchored position and size of rect transforms, a layout element's preferred size and a
// label's font size. The transform shortcuts (move, scale, rotate, punch, shake) in
// engine/tween/TransformTweens.h work on widgets as they are.
//
// Every shortcut runs in the widget's own scene, targets the component it is given (so
// Tweens::Kill(&image), or TweenManager::KillTarget(scene, &rectTransform), stops it; rect
// transform shortcuts share their target with the transform shortcuts) and is linked to it: once
// the widget is destroyed the tween stops before it would write anything. Start values are read
// when the tween starts, after its delay.
#pragma once

#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace hunt {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;
class Text;

// ---- colour and alpha ----
Tween DOColor(Graphic& graphic, const Color& to, float duration);
/// The graphic colour's alpha alone (0..1).
Tween DOFade(Graphic& graphic, float to, float duration);
Tween DOFade(CanvasGroup& group, float to, float duration);

// ---- values ----
/// 0..1; the image clamps what it is given.
Tween DOFillAmount(Image& image, float to, float duration);
/// Through SetValue, so onValueChanged hears every step.
Tween DOValue(Slider& slider, float to, float duration);
Tween DOFontSize(Text& text, float to, float duration);
/// Both preferred sizes (canvas units); the layout follows at each canvas update.
Tween DOPreferredSize(LayoutElement& element, const Vector2& to, float duration);

// ---- rect transforms (canvas units) ----
Tween DOAnchorPos(RectTransform& rect, const Vector2& to, float duration);
Tween DOAnchorPosX(RectTransform& rect, float to, float duration);
Tween DOAnchorPosY(RectTransform& rect, float to, float duration);
Tween DOSizeDelta(RectTransform& rect, const Vector2& to, float duration);

}  // namespace hunt
