// Base of the widgets a player operates (Button, Slider): the `interactable` switch and the tint
// its graphics take when pressed or disabled.
//
// A selectable that is not interactable (itself, or through a CanvasGroup above it) ignores
// pointers: hit testing skips it and looks at what lies below. The tint multiplies the colour of
// the graphics on the selectable's own object when they are drawn; `color` itself is untouched,
// so colour tweens and tints do not fight.
//
// Lifecycle: an ordinary component on a widget object.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    ColorBlock colors;

    /// `interactable`, enabled, and no canvas group above turns interaction off.
    bool IsInteractable() const;
    /// A pointer is holding it down.
    bool isPressed() const { return pressed_; }
    /// The tint for the current state (disabled, pressed or normal).
    Color CurrentTint() const;

    const char* TypeName() const override { return "Selectable"; }

protected:
    void OnDisable() override { pressed_ = false; }
    void SetPressed(bool pressed) { pressed_ = pressed; }

private:
    bool pressed_ = false;
};

}  // namespace hunt
