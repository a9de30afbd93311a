// The board's close button: a button on a body that slides up into view while the board is open
// with no card at the front, and down out of view otherwise.
//
// Lifecycle: a scene component on the board; the board calls Init() once the record is loaded
// and listens to OnClickAction while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/signal/Channel.h"

namespace hunt {

class Button;

class BoardButtonClose : public Component {
public:
    /// Seconds of the slide; local heights (metres) of the body shown and hidden.
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kShownHeight = 0.0f;
    static constexpr float kHiddenHeight = -0.45f;

    /// The button's body, slid in and out.
    Ref<Transform> bodyTransform;
    Ref<Button> buttonClose;

    /// Raised on a click. Per button; the board leaves it when disabled.
    Event<> OnClickAction;

    /// Makes a click raise OnClickAction (and nothing else).
    void Init();
    void ShowButton(bool _show);
    /// Whether the last ShowButton asked for the button to be shown.
    bool IsShown() const { return shown_; }

    const char* TypeName() const override { return "BoardButtonClose"; }

private:
    bool shown_ = false;
};

}  // namespace hunt
