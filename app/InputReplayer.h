// Plays a recorded run's input back (`--replay FILE`): before each frame runs, feeds Input what
// was fed for that frame, in the order it was fed, and gives the frame its recorded time.
//
// Lifecycle: made from a read ReplayFile before the run and called once per frame, frames 1 to
// file.frames in order, by the headless runner or the window loop (a replay shown in a window).
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/ReplayFile.h"

namespace hunt {

class InputReplayer {
public:
    explicit InputReplayer(const ReplayFile& file) : file_(file) {}

    /// Feeds frame `frame`'s input (call when Time::frameCount is frame - 1), sizes the screen and
    /// the cameras as the recording's window was, and returns the frame's time.
    float BeginFrame(std::int64_t frame);

private:
    const ReplayFile& file_;
    std::size_t next_ = 0;
    std::size_t size_ = 0;  // next screen size to take
    const ReplayScreenSize* screen_ = nullptr;
};

}  // namespace hunt
