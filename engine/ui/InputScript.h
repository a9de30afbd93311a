// Scripted input for tests and the autoplay runner: each step feeds Input the way the window would
// and runs one frame, so what the step caused can be checked right after it.
//
//   InputScript input(loop);
//   input.Press({540, 400});            // finger down, one frame
//   input.MoveTo({700, 400});           // drag, one frame
//   input.Release();                    // finger up, one frame
//   input.HoldKey(Key::W); input.Frames(10); input.ReleaseKey(Key::W);
//
// Lifecycle: a plain helper around a FrameLoop; keeps only the positions of its pointers.
#pragma once

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/ui/Input.h"

namespace hunt {

class InputScript {
public:
    explicit InputScript(FrameLoop& loop, float frameSeconds = FrameLoop::kHeadlessFrameSeconds)
        : loop_(loop), frameSeconds_(frameSeconds) {}

    /// Pointer down at a screen point (pixels, lower-left origin), then one frame.
    void Press(const Vector2& position, int pointer = Input::kMousePointer);
    /// Held pointer moves, then one frame.
    void MoveTo(const Vector2& position, int pointer = Input::kMousePointer);
    /// Pointer up where it is, then one frame.
    void Release(int pointer = Input::kMousePointer);
    /// Press and release fed before the same frame (the quickest tap), then one frame.
    void Tap(const Vector2& position, int pointer = Input::kMousePointer);
    /// Press at `from`, `steps` moves in a straight line to `to` (one frame each), and a release
    /// unless `release` is false.
    void Drag(const Vector2& from, const Vector2& to, int steps, bool release = true,
              int pointer = Input::kMousePointer);

    void HoldKey(Key key);
    void ReleaseKey(Key key);
    /// Gamepad stick or trigger position, then one frame.
    void SetAxis(GamepadAxis axis, float value);

    void Frames(int count = 1);

private:
    Vector2& PositionOf(int pointer);

    struct Tracked {
        int id;
        Vector2 position;
    };

    FrameLoop& loop_;
    float frameSeconds_;
    std::vector<Tracked> pointers_;
};

}  // namespace hunt
