// A pressable widget: `onClick` runs when a press and its release both land on it while it is
// interactable. Panels rebind a button with `onClick.RemoveAllListeners()` then `AddListener`.
//
// The button sits on the same object as the graphic that is hit (usually an Image); hits on its
// children (the label) reach it too. Click() runs the listeners as a tap would, for tests and tools.
//
// Lifecycle: an ordinary component on a widget object.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace hunt {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    WidgetEvent<> onClick;

    /// Runs onClick when interactable; returns whether it ran.
    bool Click();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

    const char* TypeName() const override { return "Button"; }
};

}  // namespace hunt
