/*
 * Keeps a number within its limits, shows it through the anchors of the fill and handle, and turns
 * a pointer position back into that number. Setters, presses and drags all end in Set, which
 * clamps, stores, redraws and then notifies. Changing a limit sends the current value through the
 * same steps.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace hunt {

float Slider::Clamped(float value) const {
    // NaN never equals itself, so letting it through would defeat the equality test in Set; it
    // becomes the minimum instead.
    if (std::isnan(value)) value = minValue_;
    value = Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == value_) return;
    // Stored and drawn before listeners run, so a listener reading value() sees the new number,
    // and one that sets the same value again stops at the test above.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float min) {
    minValue_ = min;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has moved: 5 in
    // 0..10 sits at 0.5, but at 0.375 once the minimum is 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    maxValue_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(minValue_, maxValue_, normalized)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0.0f);
        Vector2 hi(1.0f);
        if (reversed) {
            // The far edge stays put and the near one moves: a share of 0.25 fills 0.75..1.
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0.0f);
        Vector2 hi(1.0f);
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // Tested on each drag as well, so a drag under way stops changing the value once interaction
    // is turned off.
    if (!IsInteractable()) return;
    // The fill and handle move inside their parent (the slider's track), so that is what the
    // pointer is measured against.
    const RectTransform* track = nullptr;
    if (handleRect) track = handleRect->parentRect();
    if (track == nullptr && fillRect) track = fillRect->parentRect();
    if (track == nullptr) track = RectTransform::Of(&transform());
    if (track == nullptr) return;
    Vector2 local;
    if (!track->ScreenPointToLocal(eventData.position, local)) return;
    const Rect r = track->rect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float t = vertical ? InverseLerp(r.yMin(), r.yMax(), local.y) : InverseLerp(r.xMin(), r.xMax(), local.x);
    // Local x grows rightwards and y upwards, so the other two directions are mirrored: 0.25 from
    // the left reads as 0.75.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    SetPressed(IsInteractable());
    SetFromPointer(eventData);
}

void Slider::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Slider::OnDrag(const PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace hunt
