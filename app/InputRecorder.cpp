#include "app/InputRecorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace hunt {

InputRecorder::~InputRecorder() {
    if (recording_) Input::feedListener = nullptr;
}

void InputRecorder::Start(ReplayFile header, bool windowed) {
    windowed_ = windowed;
    file_ = std::move(header);
    file_.frames = 0;
    file_.frameTimes.clear();
    file_.feeds.clear();
    file_.screenSizes.clear();
    recording_ = true;
    Input::feedListener = [this](const InputFeed& feed) { file_.feeds.push_back(feed); };
}

void InputRecorder::Step(FrameStep step) {
    if (step != FrameStep::Input || !recording_) return;
    file_.frames = Time::frameCount;
    // The time the frame loop was given, after Time's own clamp: fed again, it clamps the same.
    if (windowed_) {
        // The window has set this frame's size before it ran.
        const Vector2 size = Canvas::ScreenSize();
        const ReplayScreenSize now{Time::frameCount, static_cast<int>(size.x), static_cast<int>(size.y)};
        if (file_.screenSizes.empty() || file_.screenSizes.back().width != now.width ||
            file_.screenSizes.back().height != now.height) {
            file_.screenSizes.push_back(now);
        }
    }
    if (Time::unscaledDeltaTime != file_.step) file_.frameTimes.push_back({Time::frameCount, Time::unscaledDeltaTime});
}

ReplayFile InputRecorder::Finish() {
    if (recording_) Input::feedListener = nullptr;
    recording_ = false;
    // Feeds made during the last frame belong to one that never ran.
    std::erase_if(file_.feeds, [this](const InputFeed& feed) { return feed.frame > file_.frames; });
    return std::move(file_);
}

}  // namespace hunt
