// Drives the real camera directly (target, position, tweened moves, lens).
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include <functional>
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"

namespace hunt {

class CameraController : public Component {
public:
    /// Follow a node.
    static inline Channel<Transform*> SetTargetAction{"CameraController.SetTargetAction"};
    /// Tween to a position and Euler angles, then call back.
    static inline Channel<Vector3, Vector3, std::function<void()>> SetTweenCameraPositionAction{"CameraController.SetTweenCameraPositionAction"};
    /// Jump to a position and Euler angles.
    static inline Channel<Vector3, Vector3> SetCameraPositionAction{"CameraController.SetCameraPositionAction"};
    /// Orthographic (true) or perspective.
    static inline Channel<bool> SetOrthographicAction{"CameraController.SetOrthographicAction"};
    /// Tween the lens size, then call back.
    static inline Channel<float, std::function<void()>> SetOrthographicSizeAction{"CameraController.SetOrthographicSizeAction"};

    const char* TypeName() const override { return "CameraController"; }
};

}  // namespace hunt
