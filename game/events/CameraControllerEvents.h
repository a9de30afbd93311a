// The global channels of CameraController, declared below every layer that raises or hears them.
// CameraController derives from CameraControllerEvents, so each keeps its name (CameraController::SetTargetAction).
#pragma once

#include <functional>

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"

namespace hunt {

class Transform;

struct CameraControllerEvents {
    /// Follow a node.
    static inline Channel<Transform*> SetTargetAction{"CameraController.SetTargetAction"};
    /// Tween to a position and Euler angles, then call back.
    static inline Channel<Vector3, Vector3, std::function<void()>> SetTweenCameraPositionAction{
        "CameraController.SetTweenCameraPositionAction"};
    /// Jump to a position and Euler angles.
    static inline Channel<Vector3, Vector3> SetCameraPositionAction{"CameraController.SetCameraPositionAction"};
    /// Orthographic (true) or perspective.
    static inline Channel<bool> SetOrthographicAction{"CameraController.SetOrthographicAction"};
    /// Tween the lens size, then call back.
    static inline Channel<float, std::function<void()>> SetOrthographicSizeAction{
        "CameraController.SetOrthographicSizeAction"};
};

}  // namespace hunt
