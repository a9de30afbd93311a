// How the bot taps and swipes: a tap is a press and its lift fed before the same frame, at a
// widget's place on the screen; the swipe is the swipe key held for one frame. After either the screen
// gets a moment to answer before the next.
//
// Lifecycle: one per bot. FinishPress() runs first each frame; LetGo() lifts whatever is held
// when the bot stops, so no key stays down.
#pragma once

#include "engine/math/Types.h"

namespace hunt::bot {

class Fingers {
public:
    /// Lifts last frame's swipe key; true when it did, and the frame is spent on it.
    bool FinishPress();
    /// Taps `screen` (pixels, lower-left origin).
    void Tap(const Vector2& screen);
    void Swipe();
    /// The screen is still answering the last tap or swipe.
    bool Waiting() const;
    void LetGo();

private:
    bool swipeKeyDown_ = false;
    double waitUntil_ = -1.0;
};

}  // namespace hunt::bot
