// The on-screen stick the player steers with, and the keyboard and gamepad that stand in for it.
//
// Values: Horizontal() and Vertical() in -1..1 and Direction() with length at most 1. A finger
// moves the handle inside the background; the input is the handle's offset over the background's
// radius, clamped to the radius, zero inside `deadZone` (0..1 of the radius), optionally snapped
// to -1/0/1 per axis (snapX/snapY, eight directions) or limited to one axis (axisOptions).
// WASD and the arrow keys give ±1 per axis, diagonals normalised; the gamepad's left stick gives
// its own direction past `gamepadDeadZone`. A finger on the stick wins over keys, keys over the pad.
//
// Release: when the finger lifts (or the last key / the stick is let go) the input is reset to
// zero, the handle recentred, and then the static channel PointerUpAction is raised once; the hero
// starts an attack from it. Deactivating the stick resets it quietly (no release is raised: the
// player did not lift anything, a panel hid the stick).
//
// Game hooks: OnCreated runs with the stick when it wakes (the game writes it into its registry)
// and OnDestroyed when it goes; both are plain statics the game sets once.
//
// Where presses come from: the event system gives the stick a press that no widget takes and that
// lands inside the stick's own rect (the zone; typically the lower part of the screen). The
// stick's pictures never take pointers themselves.
//
// Lifecycle: a component on a widget object of a screen canvas (`background` and `handle` are its
// children, `handle` inside `background`). While enabled it is known to the scene's EventSystem,
// which feeds it pointers and lets it read keys and pads in the input step of every frame.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/ui/PointerEvents.h"

namespace hunt {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Component {
public:
    /// Raised after the input was reset when the finger lifts (and by the hero's combat).
    static inline Channel<> PointerUpAction{"Joystick.PointerUpAction"};
    /// The stick woke (Awake) / is being destroyed.
    static inline std::function<void(Joystick*)> OnCreated;
    static inline std::function<void(Joystick*)> OnDestroyed;

    /// Background radius used when there is no background (canvas units).
    static constexpr float kDefaultRadius = 150.0f;

    float handleRange = 1.0f;  ///< how far the handle travels, in background radii
    float deadZone = 0.0f;     ///< 0..1 of the radius
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    bool keyboardInput = true;
    bool gamepadInput = true;
    float gamepadDeadZone = 0.2f;  ///< stick deflection (0..1) read as rest
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const;
    /// The raw input (before snapping).
    Vector2 input() const { return input_; }
    /// A finger, key or stick is driving it.
    bool IsHeld() const { return source_ != Source::None; }
    /// A finger is driving it.
    bool HasPointer() const { return source_ == Source::Pointer; }
    int pointerId() const { return pointerId_; }

    // ---- pointer events (the event system calls these; tools and tests may too) ----
    virtual void OnPointerDown(const PointerEventData& eventData);
    virtual void OnDrag(const PointerEventData& eventData);
    virtual void OnPointerUp(const PointerEventData& eventData);
    /// Reads keys and pads (the event system calls it once per frame in the input step).
    void StepDevices();

    const char* TypeName() const override { return "Joystick"; }

protected:
    enum class Source { None, Pointer, Keys, Pad };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The stick starts being driven / stops (called before the input is set / after it is reset).
    virtual void OnStickShown(const PointerEventData* /*press*/) {}
    virtual void OnStickHidden() {}

    /// Radius of the background in canvas units.
    Vector2 Radius() const;
    /// Screen pixels per canvas unit of the stick's canvas.
    float CanvasScale() const;
    /// Screen position of the background's centre (the press point when there is no background).
    Vector2 CentreOnScreen() const;

private:
    void SetInput(const Vector2& value);
    Vector2 Shape(Vector2 value) const;
    float Snap(float value, bool horizontal) const;
    Vector2 KeyDirection() const;
    Vector2 PadDirection() const;
    /// Zero input, handle home, hidden; raises PointerUpAction when `raise`.
    void Release(bool raise);

    Vector2 input_{0.0f};
    Vector2 pressCentre_{0.0f};
    Source source_ = Source::None;
    int pointerId_ = -1;
};

}  // namespace hunt
