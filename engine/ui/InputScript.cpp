/*
 * Feeds Input and then runs the loop, so each step returns with its frame finished. Positions are
 * remembered per pointer because a release is given no coordinates of its own.
 */
#include "engine/ui/InputScript.h"

namespace hunt {

Vector2& InputScript::PositionOf(int pointer) {
    for (Tracked& t : pointers_) {
        if (t.id == pointer) return t.position;
    }
    pointers_.push_back({pointer, Vector2(0.0f)});
    return pointers_.back().position;
}

void InputScript::Frames(int count) { loop_.RunFrames(count, frameSeconds_); }

void InputScript::Press(const Vector2& position, int pointer) {
    PositionOf(pointer) = position;
    Input::FeedPointer(pointer, position.x, position.y, true);
    Frames();
}

void InputScript::MoveTo(const Vector2& position, int pointer) {
    PositionOf(pointer) = position;
    // The same feed as in Press: a pointer that is not down yet gets a press here, not a move.
    Input::FeedPointer(pointer, position.x, position.y, true);
    Frames();
}

void InputScript::Release(int pointer) {
    const Vector2 at = PositionOf(pointer);
    Input::FeedPointer(pointer, at.x, at.y, false);
    Frames();
}

void InputScript::Tap(const Vector2& position, int pointer) {
    PositionOf(pointer) = position;
    Input::FeedPointer(pointer, position.x, position.y, true);
    Input::FeedPointer(pointer, position.x, position.y, false);
    Frames();
}

void InputScript::Drag(const Vector2& from, const Vector2& to, int steps, bool release, int pointer) {
    Press(from, pointer);
    for (int i = 1; i <= steps; ++i) {
        // The last factor is 1, so the drag ends on `to`: x 100 to 300 in 4 steps goes 150, 200,
        // 250, 300. With zero steps the pointer stays at `from`.
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointer);
    }
    if (release) Release(pointer);
}

void InputScript::HoldKey(Key key) {
    Input::FeedKey(key, true);
    Frames();
}

void InputScript::ReleaseKey(Key key) {
    Input::FeedKey(key, false);
    Frames();
}

void InputScript::SetAxis(GamepadAxis axis, float value) {
    Input::FeedAxis(axis, value);
    Frames();
}

}  // namespace hunt
