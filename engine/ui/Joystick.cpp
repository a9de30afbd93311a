/*
 * Reduces a finger, the keys or a pad to one stored vector, input_, with source_ saying which of
 * them owns it. Pointer calls and StepDevices both pass their value through Shape and SetInput,
 * which also places the handle; Direction() applies snapping only when read, so the handle keeps
 * showing the unsnapped input. Letting go ends in Release, whatever the source.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace hunt {

void Joystick::Awake() {
    if (OnCreated) OnCreated(this);
}

void Joystick::OnEnable() { scene().GetSystem<EventSystem>().AddJoystick(*this); }

void Joystick::OnDisable() {
    if (auto* events = scene().FindSystem<EventSystem>()) events->RemoveJoystick(*this);
    // Runs after the stick has left the event system; false keeps PointerUpAction silent.
    if (source_ != Source::None) Release(false);
}

void Joystick::OnDestroy() {
    if (OnDestroyed) OnDestroyed(this);
}

Vector2 Joystick::Radius() const {
    if (const RectTransform* bg = background.get()) {
        const Vector2 size = bg->rect().size();
        if (size.x > 0.0f && size.y > 0.0f) return size * 0.5f;
    }
    return Vector2(kDefaultRadius);
}

float Joystick::CanvasScale() const {
    const Canvas* canvas = Canvas::RootCanvasOf(*this);
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

Vector2 Joystick::CentreOnScreen() const {
    if (const RectTransform* bg = background.get()) {
        const Vector3 p = bg->PivotWorldPosition();
        return {p.x, p.y};
    }
    // With no background the press point is the centre, so a press starts at zero input.
    return pressCentre_;
}

float Joystick::Snap(float value, bool horizontal) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Eight directions: an axis snaps to 0 within 22.5 degrees of the other axis.
    const float fromUp = Angle(input_, Vector2(0.0f, 1.0f));
    // The angle comes from the whole input_, not from `value`. Input (0.9, 0.2) lies about 77
    // degrees from up: x snaps to 1, while y falls in the 67.5..112.5 band and gives 0.
    if (horizontal) return (fromUp < 22.5f || fromUp > 157.5f) ? 0.0f : sign;
    return (fromUp > 67.5f && fromUp < 112.5f) ? 0.0f : sign;
}

Vector2 Joystick::Direction() const {
    const Vector2 v(snapX ? Snap(input_.x, true) : input_.x, snapY ? Snap(input_.y, false) : input_.y);
    // Snapped diagonals come out as (±1, ±1); keep every direction within the unit circle.
    return ClampMagnitude(v, 1.0f);
}

float Joystick::Horizontal() const { return Direction().x; }
float Joystick::Vertical() const { return Direction().y; }

Vector2 Joystick::Shape(Vector2 value) const {
    if (axisOptions == AxisOptions::Horizontal) value.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) value.x = 0.0f;
    const float length = Magnitude(value);
    // A length equal to the dead zone is still zero, and the negated test also catches NaN. Past
    // the zone the value is not rescaled: with deadZone 0.3, a length of 0.4 stays 0.4.
    if (!(length > deadZone)) return Vector2(0.0f);
    return length > 1.0f ? value / length : value;
}

void Joystick::SetInput(const Vector2& value) {
    input_ = value;
    if (RectTransform* h = handle.get()) h->anchoredPosition = input_ * Radius() * handleRange;
}

// State is cleared before the hook and the channel run, so their listeners already see an idle
// stick with zero input.
void Joystick::Release(bool raise) {
    const bool wasHeld = source_ != Source::None;
    source_ = Source::None;
    pointerId_ = -1;
    SetInput(Vector2(0.0f));
    if (wasHeld) OnStickHidden();
    if (raise) PointerUpAction.Raise();
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    // A finger takes over from keys or a pad too: the stick comes up under it either way.
    source_ = Source::Pointer;
    pointerId_ = eventData.pointerId;
    pressCentre_ = eventData.position;
    // Comes before OnDrag because a subclass may move the background here, and OnDrag measures
    // from the background's position. A second press takes over pointerId_, after which the first
    // finger's drags and lift are ignored.
    OnStickShown(&eventData);
    OnDrag(eventData);
}

void Joystick::OnDrag(const PointerEventData& eventData) {
    if (source_ != Source::Pointer || eventData.pointerId != pointerId_) return;
    const Vector2 radiusOnScreen = Radius() * CanvasScale();
    if (radiusOnScreen.x <= 0.0f || radiusOnScreen.y <= 0.0f) return;
    // Both sides are in screen pixels: radius 160 at scale 2 is 320, so a finger 160 pixels right
    // of the centre gives x = 0.5.
    SetInput(Shape((eventData.position - CentreOnScreen()) / radiusOnScreen));
}

void Joystick::OnPointerUp(const PointerEventData& eventData) {
    if (source_ != Source::Pointer || eventData.pointerId != pointerId_) return;
    Release(true);
}

Vector2 Joystick::KeyDirection() const {
    if (!keyboardInput) return Vector2(0.0f);
    const auto held = [](Key a, Key b) {
        // GetKeyDown catches a key pressed and released before the same frame, which is no longer
        // held when this reads it.
        return Input::GetKey(a) || Input::GetKeyDown(a) || Input::GetKey(b) || Input::GetKeyDown(b);
    };
    Vector2 v(0.0f);
    if (held(Key::D, Key::RightArrow)) v.x += 1.0f;
    if (held(Key::A, Key::LeftArrow)) v.x -= 1.0f;
    if (held(Key::W, Key::UpArrow)) v.y += 1.0f;
    if (held(Key::S, Key::DownArrow)) v.y -= 1.0f;
    return Normalized(v);
}

Vector2 Joystick::PadDirection() const {
    if (!gamepadInput) return Vector2(0.0f);
    const Vector2 stick(Input::GetAxis(GamepadAxis::LeftX), Input::GetAxis(GamepadAxis::LeftY));
    const float length = Magnitude(stick);
    // The 0.99 ceiling keeps the divisor 1 - zone above zero.
    const float zone = Clamp(gamepadDeadZone, 0.0f, 0.99f);
    if (length <= zone) return Vector2(0.0f);
    // Rescale so the stick leaves the dead zone at 0 rather than jumping to its edge.
    const float scaled = std::min(1.0f, (length - zone) / (1.0f - zone));
    return stick / length * scaled;
}

void Joystick::StepDevices() {
    if (source_ == Source::Pointer) return;
    Source next = Source::Keys;
    Vector2 v = KeyDirection();
    // The pad is consulted only when the keys give zero, as when opposite keys cancel out.
    if (IsZero(v)) {
        next = Source::Pad;
        v = PadDirection();
    }
    v = Shape(v);
    if (!IsZero(v)) {
        // Only a stick at rest is shown; a change between keys and pad goes on without a release
        // or a second call.
        if (source_ == Source::None) OnStickShown(nullptr);
        source_ = next;
        SetInput(v);
    } else if (source_ != Source::None) {
        Release(true);
    }
}

}  // namespace hunt
