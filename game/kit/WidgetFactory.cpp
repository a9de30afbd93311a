/*
 * Creates interface objects and sets their layout and drawing defaults. Widget is the base step
 * that Stretch and Label build on, while Picture adds an image to a rect that already exists, so a
 * panel is typically a Widget or Stretch handed on to Picture.
 */
#include "game/kit/WidgetFactory.h"

namespace hunt {

RectTransform& WidgetFactory::Widget(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size,
                                     Vector2 anchor, Vector2 pivot) {
    // The unchecked cast holds because the object is created with a RectTransform as its
    // transform.
    auto& rect = static_cast<RectTransform&>(scene.CreateGameObject<RectTransform>(name, &parent).transform());
    // With both anchors on one point, sizeDelta is the widget's actual size and not a difference
    // from its parent's.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

RectTransform& WidgetFactory::Stretch(Scene& scene, Transform& parent, const char* name) {
    RectTransform& rect = Widget(scene, parent, name, {0, 0}, {0, 0});
    // Replaces the zero size and centred anchors given above, which are just placeholders.
    rect.StretchToParent();
    return rect;
}

Image& WidgetFactory::Picture(RectTransform& rect, const char* sprite, Color color, bool takesPresses) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Sprite{sprite};
    image.type = ImageType::Sliced;
    image.color = color;
    image.raycastTarget = takesPresses;
    return image;
}

Text& WidgetFactory::Label(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size,
                           float fontSize, std::string text, TextAnchor alignment, Vector2 anchor, Vector2 pivot) {
    RectTransform& rect = Widget(scene, parent, name, position, size, anchor, pivot);
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.wrap = false;
    // Lets a press on a caption reach the button beneath it.
    label.raycastTarget = false;
    return label;
}

}  // namespace hunt
