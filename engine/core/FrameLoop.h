// Runs frames of one scene in the engine's fixed order; the only place that order is written.
//
// Lifecycle: made by the application (window or headless) or by a test around a Scene; it holds no
// state of its own beyond a reference, so it can be made and dropped freely.
#pragma once

#include <functional>

#include "engine/core/Scene.h"

namespace hunt {

class FrameLoop {
public:
    /// Frame time of headless runs and tests: 60 frames per second.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    /// One frame that lasted `realSeconds` of real time.
    void RunFrame(float realSeconds);
    void RunFrames(int count, float frameSeconds = kHeadlessFrameSeconds);
    /// Frames of `frameSeconds` until `seconds` of real time have passed (rounded to whole frames).
    void RunSeconds(float seconds, float frameSeconds = kHeadlessFrameSeconds);
    /// Frames until `done()` holds or `maxSeconds` pass; returns whether `done()` held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds, float frameSeconds = kHeadlessFrameSeconds);

private:
    Scene& scene_;
};

}  // namespace hunt
