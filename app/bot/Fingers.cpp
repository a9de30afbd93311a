#include "app/bot/Fingers.h"

#include "app/bot/Sight.h"
#include "engine/ui/Input.h"

namespace hunt::bot {

namespace {
// Seconds the screen gets to answer a tap before the next one: cards and buttons grow in over
// about a tenth of a second and the board's camera blends in over half of one.
constexpr double kTapPause = 0.8;
}  // namespace

bool Fingers::FinishPress() {
    if (swipeKeyDown_) {
        Input::FeedKey(Key::Space, false);
        swipeKeyDown_ = false;
        return true;
    }
    return false;
}

void Fingers::Tap(const Vector2& screen) {
    // Press and lift before the same frame: the event system gives both edges in order.
    Input::FeedPointer(Input::kMousePointer, screen.x, screen.y, true);
    Input::FeedPointer(Input::kMousePointer, screen.x, screen.y, false);
    waitUntil_ = Now() + kTapPause;
}

void Fingers::Swipe() {
    Input::FeedKey(Key::Space, true);
    swipeKeyDown_ = true;
    waitUntil_ = Now() + kTapPause;
}

bool Fingers::Waiting() const { return Now() < waitUntil_; }

void Fingers::LetGo() {
    if (swipeKeyDown_) Input::FeedKey(Key::Space, false);
    swipeKeyDown_ = false;
}

}  // namespace hunt::bot
