// The global channels of CineCameraController, declared below every layer that raises or hears them.
// CineCameraController derives from CineCameraControllerEvents, so each keeps its name
// (CineCameraController::PlayShakeAction).
#pragma once

#include <functional>

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/types/CameraType.h"

namespace hunt {

class Transform;

struct CineCameraControllerEvents {
    /// Shake for the given seconds.
    static inline Channel<ShakeType, float> PlayShakeAction{"CineCameraController.PlayShakeAction"};
    /// New follow offset of the game camera.
    static inline Channel<Vector3> ChangeCameraOffsetAction{"CineCameraController.ChangeCameraOffsetAction"};
    /// New lens size of a camera.
    static inline Channel<CameraType, float> ChangeCameraOrphograhicSizeAction{
        "CineCameraController.ChangeCameraOrphograhicSizeAction"};
    /// Switch to a camera over the given seconds, then call back (may be empty).
    static inline Channel<CameraType, float, std::function<void()>> ChangeCameraAction{
        "CineCameraController.ChangeCameraAction"};
    /// New follow and/or look-at target of a camera.
    static inline Channel<CameraType, Transform*, FollowType> ChangeCameraTargetAction{
        "CineCameraController.ChangeCameraTargetAction"};
    /// Place a camera.
    static inline Channel<CameraType, Vector3> ChangeCameraPositionAction{
        "CineCameraController.ChangeCameraPositionAction"};
};

}  // namespace hunt
