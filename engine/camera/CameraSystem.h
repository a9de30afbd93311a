// The scene's camera step: moves every enabled CameraBrain after all LateUpdates of the frame, so
// a camera that follows an object shows where the object is this frame, whichever was created first.
//
// Lifecycle: created by the first brain that is enabled in a scene; brains join on enable and leave
// on disable, so the system never holds a component that is gone.
#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace hunt {

class CameraBrain;

class CameraSystem final : public SceneSystem {
public:
    explicit CameraSystem(Scene& scene) : SceneSystem(scene) {}

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "CameraSystem"; }

    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

private:
    std::vector<CameraBrain*> brains_;
};

}  // namespace hunt
