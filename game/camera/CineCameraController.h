// The camera rig: one virtual camera per type, blends, targets, zoom and shakes.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include <functional>
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/camera/CameraType.h"

namespace hunt {

class CineCameraController : public Component {
public:
    /// Shake for the given seconds.
    static inline Channel<ShakeType, float> PlayShakeAction{"CineCameraController.PlayShakeAction"};
    /// New follow offset of the game camera.
    static inline Channel<Vector3> ChangeCameraOffsetAction{"CineCameraController.ChangeCameraOffsetAction"};
    /// New lens size of a camera.
    static inline Channel<CameraType, float> ChangeCameraOrphograhicSizeAction{"CineCameraController.ChangeCameraOrphograhicSizeAction"};
    /// Switch to a camera over the given seconds, then call back (may be empty).
    static inline Channel<CameraType, float, std::function<void()>> ChangeCameraAction{"CineCameraController.ChangeCameraAction"};
    /// New follow and/or look-at target of a camera.
    static inline Channel<CameraType, Transform*, FollowType> ChangeCameraTargetAction{"CineCameraController.ChangeCameraTargetAction"};
    /// Place a camera.
    static inline Channel<CameraType, Vector3> ChangeCameraPositionAction{"CineCameraController.ChangeCameraPositionAction"};

    const char* TypeName() const override { return "CineCameraController"; }
};

}  // namespace hunt
