/*
 * Animates single widget properties by giving the scene's TweenManager a getter, a setter, an end
 * value and a duration. Each public function picks the property, and Bound creates the tween, sets
 * its target and link, and returns it to the caller.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hunt {

namespace {
/// A getter/setter tween in the component's scene, linked to it and targeting it by the address
/// the caller holds (`&image`, not a base-class address), so Kill(&image) finds it.
template <class TOwner, class Getter, class Setter>
Tween Bound(TOwner& owner, Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end, float duration) {
    // The getter and setter hold references to the owner, so the tween must not outlive it; the
    // link ties the two together.
    return owner.scene()
        .template GetSystem<TweenManager>()
        .To(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration)
        .SetTarget(static_cast<const void*>(&owner))
        .SetLink(owner);
}
}  // namespace

Tween DOColor(Graphic& g, const Color& to, float duration) {
    return Bound(
        g, [&g] { return g.color; }, [&g](const Color& c) { g.color = c; }, to, duration);
}

// Writes alpha alone, leaving red, green and blue free to change meanwhile. DOColor writes alpha
// too, so running both on one graphic makes them overwrite each other.
Tween DOFade(Graphic& g, float to, float duration) {
    return Bound(
        g, [&g] { return g.color.a; }, [&g](const float& a) { g.color.a = a; }, to, duration);
}

Tween DOFade(CanvasGroup& group, float to, float duration) {
    return Bound(
        group, [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, to, duration);
}

Tween DOFillAmount(Image& image, float to, float duration) {
    return Bound(
        image, [&image] { return image.fillAmount(); }, [&image](const float& f) { image.SetFillAmount(f); }, to,
        duration);
}

// Going through SetValue clamps each step and notifies listeners when the value changes. With
// whole numbers, moving up from 0, a step to 0.4 stays at 0 silently, while 0.6 becomes 1 and
// notifies.
Tween DOValue(Slider& slider, float to, float duration) {
    return Bound(
        slider, [&slider] { return slider.value(); }, [&slider](const float& v) { slider.SetValue(v); }, to, duration);
}

// The size is part of the label's base style, so each new size makes Runs parse the text again.
Tween DOFontSize(Text& text, float to, float duration) {
    return Bound(
        text, [&text] { return text.fontSize; }, [&text](const float& s) { text.fontSize = s; }, to, duration);
}

Tween DOPreferredSize(LayoutElement& e, const Vector2& to, float duration) {
    return Bound(
        e, [&e] { return Vector2(e.preferredWidth, e.preferredHeight); },
        [&e](const Vector2& v) {
            e.preferredWidth = v.x;
            e.preferredHeight = v.y;
        },
        to, duration);
}

Tween DOAnchorPos(RectTransform& r, const Vector2& to, float duration) {
    return Bound(
        r, [&r] { return r.anchoredPosition; }, [&r](const Vector2& p) { r.anchoredPosition = p; }, to, duration);
}

// Leaves y alone, so it can run beside DOAnchorPosY.
Tween DOAnchorPosX(RectTransform& r, float to, float duration) {
    return Bound(
        r, [&r] { return r.anchoredPosition.x; }, [&r](const float& x) { r.anchoredPosition.x = x; }, to, duration);
}

Tween DOAnchorPosY(RectTransform& r, float to, float duration) {
    return Bound(
        r, [&r] { return r.anchoredPosition.y; }, [&r](const float& y) { r.anchoredPosition.y = y; }, to, duration);
}

// VerticalLayoutGroup::Rebuild writes this field on the axes it controls, replacing the tweened
// size of the children it places.
Tween DOSizeDelta(RectTransform& r, const Vector2& to, float duration) {
    return Bound(
        r, [&r] { return r.sizeDelta; }, [&r](const Vector2& s) { r.sizeDelta = s; }, to, duration);
}

}  // namespace hunt
