/*
 * Runs the listed brains when the frame reaches its camera step, each on scaled or real time as it
 * asks.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"

namespace hunt {

void CameraSystem::Step(FrameStep step) {
    if (step != FrameStep::Camera) return;
    // Index loop: a brain's events may enable or disable another brain.
    for (std::size_t i = 0; i < brains_.size(); ++i) {
        CameraBrain* brain = brains_[i];
        brain->ManualUpdate(brain->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

void CameraSystem::Add(CameraBrain& brain) {
    // A brain listed twice would advance its blend twice per frame, so a repeated add is ignored.
    if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}

void CameraSystem::Remove(CameraBrain& brain) { std::erase(brains_, &brain); }

}  // namespace hunt
