/*
 * Turns pointer events into the pressed state and, through Click(), into listener calls.
 */
#include "engine/ui/Button.h"

namespace hunt {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEventData&) { SetPressed(IsInteractable()); }

// Not gated, so release also clears a button disabled mid-press.
void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace hunt
