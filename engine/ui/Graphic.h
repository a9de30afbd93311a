// Base of every drawn widget (Image, Text): its colour and whether it takes pointer events.
//
// A graphic needs a RectTransform on its object (make the object with CreateUIObject) and draws
// inside the nearest canvas above it. `raycastTarget` graphics are what the pointer hits: a hit
// graphic takes the press for the first handler at or above it (a button's label passes the press
// to the button), and a hit graphic with no handler above it still swallows the press, so a panel's
// background keeps presses from reaching the joystick behind it. Turn it off for decorations.
//
// Lifecycle: an ordinary component; drawn and hit while enabled and active.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    /// The root canvas it draws in, or null when it is under none.
    Canvas* canvas() const;

    /// Size the content would like (canvas units) for layout groups; 0 when it has no opinion.
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

    const char* TypeName() const override { return "Graphic"; }
};

}  // namespace hunt
