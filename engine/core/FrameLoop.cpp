#include "engine/core/FrameLoop.h"

#include <cstdint>

#include "engine/core/Time.h"

namespace hunt {

void FrameLoop::RunFrame(float realSeconds) {
    Time::Advance(realSeconds);  // 1. time, then input
    scene_.StepSystems(FrameStep::Input);
    scene_.StepSystems(FrameStep::Physics);     // 2. fixed steps, trigger enter/exit
    scene_.RunUpdates();                        // 3. Start (first frame only), Update
    scene_.StepSystems(FrameStep::Navigation);  // 4. agents step and move their objects
    scene_.routines().Resume();                 // 5. routines whose wait is over
    scene_.StepSystems(FrameStep::Tweens);      // 6. tweens and their callbacks
    scene_.RunLateUpdates();                    // 7. after the frame's updates
    scene_.StepSystems(FrameStep::Camera);      // 7b. cameras show this frame's positions, whatever
                                                //     order objects were created in
    scene_.StepSystems(FrameStep::Audio);
    scene_.FlushDestroyed();                // 8. destroyed objects go
    scene_.StepSystems(FrameStep::Render);  // 9. draw (only a window registers a renderer)
}

void FrameLoop::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) RunFrame(frameSeconds);
}

void FrameLoop::RunSeconds(float seconds, float frameSeconds) {
    const std::int64_t frames = Time::FramesIn(seconds, frameSeconds);
    for (std::int64_t i = 0; i < frames; ++i) RunFrame(frameSeconds);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, float maxSeconds, float frameSeconds) {
    const std::int64_t maxFrames = Time::FramesIn(maxSeconds, frameSeconds);
    for (std::int64_t i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrame(frameSeconds);
    }
    return done();
}

}  // namespace hunt
