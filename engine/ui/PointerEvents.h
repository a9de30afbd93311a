// What the event system hands to widgets: the pointer event data and the handler interfaces a
// component implements to receive presses, releases, clicks and drags.
//
// A component that implements one of the I...Handler interfaces receives that event while it is
// enabled and its object is active. The event system looks for handlers from the widget hit by the
// pointer up through its parents and delivers to the first object that has any (see EventSystem.h).
// Positions are screen pixels: origin at the bottom-left of the window, +Y up.
#pragma once

#include "engine/math/Types.h"

namespace hunt {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};              ///< where the pointer is now, screen pixels
    Vector2 pressPosition{0.0f};         ///< where the current press began
    Vector2 delta{0.0f};                 ///< movement since the previous event of this pointer
    GameObject* pointerPress = nullptr;  ///< the object that took the press, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Sent when a press and its release both land on this object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Sent to the object that took the press each time the pointer moves while held.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

/// A component that needs to bring its children up to date before the canvas is read (layout
/// groups place children, sliders move their fill). Called once per canvas update, parents first,
/// while the component is enabled and active.
class ICanvasElement {
public:
    using IsCanvasElement = void;  // tagged by AddComponent (ComponentKind)
    virtual ~ICanvasElement() = default;
    virtual void Rebuild() = 0;
};

}  // namespace hunt
