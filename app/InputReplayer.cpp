#include "app/InputReplayer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace hunt {

float InputReplayer::BeginFrame(std::int64_t frame) {
    HUNT_ASSERT(frame == Time::frameCount + 1, "InputReplayer::BeginFrame: call it just before the frame it feeds");
    // Feeds of frames before this one cannot be left over: the file's frames only rise.
    for (; next_ < file_.feeds.size() && file_.feeds[next_].frame <= frame; ++next_) {
        const InputFeed& feed = file_.feeds[next_];
        switch (feed.kind) {
            case InputFeed::Kind::Pointer:
                Input::FeedPointer(feed.code, feed.position.x, feed.position.y, feed.pressed);
                break;
            case InputFeed::Kind::Key:
                Input::FeedKey(static_cast<Key>(feed.code), feed.pressed);
                break;
            case InputFeed::Kind::Button:
                Input::FeedButton(static_cast<GamepadButton>(feed.code), feed.pressed);
                break;
            case InputFeed::Kind::Axis:
                Input::FeedAxis(static_cast<GamepadAxis>(feed.code), feed.value);
                break;
            case InputFeed::Kind::ReleaseAll:
                Input::ReleaseAll();
                break;
        }
    }
    for (; size_ < file_.screenSizes.size() && file_.screenSizes[size_].frame <= frame; ++size_) {
        screen_ = &file_.screenSizes[size_];
    }
    if (screen_ != nullptr) {
        // Every frame, as the window does: a camera made during the last frame gets the size too.
        Canvas::SetScreenSize(screen_->width, screen_->height);
        for (Camera* camera : Camera::allCameras()) {
            camera->pixelWidth = screen_->width;
            camera->pixelHeight = screen_->height;
        }
    }
    return file_.FrameSeconds(frame);
}

}  // namespace hunt
