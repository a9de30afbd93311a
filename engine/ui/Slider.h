// A value between a minimum and a maximum, shown as a fill (and optionally a handle) and, when
// interactable, set by pressing and dragging along it. Health bars and the track-finding bar are
// sliders that nobody drags (interactable off).
//
// The value is always within min..max (whole numbers when `wholeNumbers`); changing min or max
// pulls it in. `onValueChanged` runs with the new value whenever it changes, whoever changed it;
// SetValueWithoutNotify changes it quietly. The fill rect's anchors follow the value (its anchor
// span runs from the start edge to the value), so the renderer only draws the fill's Image; the
// handle is anchored at the value. Both are placed at once and again at each canvas update.
//
// Lifecycle: an ordinary component on a widget object; `fillRect` and `handleRect` are children
// set by whoever builds the slider.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace hunt {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IDragHandler,
               public ICanvasElement {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    WidgetEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    /// Where the value sits between min and max, 0..1 (0 when min equals max).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void Rebuild() override { UpdateVisuals(); }

    const char* TypeName() const override { return "Slider"; }

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
};

}  // namespace hunt
