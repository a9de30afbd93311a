// A camera shot the game can switch to: follows a target at an offset, optionally looks at
// another, has its own lens and a shake (noise). The CameraBrain on the real camera shows the live
// one: the highest priority among enabled virtual cameras, ties going to the most recently
// activated (enabled, or Prioritize()d).
//
// Lifecycle: a plain component. Enabling it (or activating its object) counts as activating it.
// The brain calls UpdateCameraState every frame in the camera step (after every LateUpdate); the virtual camera then
// moves its own transform onto the shot (noise excluded), so game code may read where it is.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class VirtualCamera : public Component {
public:
    /// Where the camera stands: follow's position plus followOffset (world axes). Null: the camera
    /// stays where its transform is.
    Ref<Transform> follow;
    /// What the camera faces. Null: it keeps its transform's rotation.
    Ref<Transform> lookAt;
    Vector3 followOffset{0.0f, 10.0f, -10.0f};
    /// Seconds to close most (99%) of the gap to the follow point, per world axis; 0 = rigid.
    Vector3 followDamping{0.0f};
    LensSettings lens;
    CameraNoise noise;
    /// Higher wins. Ties go to the camera activated last.
    int priority = 10;

    void OnEnable() override;
    void OnDisable() override;

    /// Puts this camera in front of the others of the same priority, as if it had just been enabled.
    void Prioritize();
    /// Whether a brain shows this camera (or is blending to it).
    bool IsLive() const { return live_; }
    /// The shot of the last update, noise included.
    const CameraState& State() const { return state_; }
    /// Computes this frame's shot. Called by the brain; `deltaTime` drives damping and noise.
    void UpdateCameraState(float deltaTime);
    /// Forget damping history: the next update lands on the follow point at once (after a teleport).
    void SnapToTarget() { hasPrevious_ = false; }

    std::uint64_t activationStamp() const { return activationStamp_; }
    /// Enabled virtual cameras of every scene, in the order they were enabled.
    static const std::vector<VirtualCamera*>& allCameras();

    const char* TypeName() const override { return "VirtualCamera"; }

private:
    friend class CameraBrain;

    CameraState state_;
    Vector3 previousPosition_{0.0f};
    bool hasPrevious_ = false;
    bool live_ = false;
    std::uint64_t activationStamp_ = 0;
};

}  // namespace hunt
