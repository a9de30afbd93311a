// The camera rig: one virtual camera per type, blends, targets, zoom and shakes.
//
// The real camera (the scene's main camera, with a CameraBrain on its object) shows whichever
// virtual camera of `cameraSettings` is enabled; this controller enables exactly one at a time and
// sets the brain's blend time on every switch. Other code drives it only through its channels.
//
// Lifecycle: a scene component, one per scene. Fill `dependencyContainerSO`, `cameraSettings` and
// `shakeProfile` before it wakes (build it inside a Scene::BuildScope). Awake registers it as
// DependencyContainer::CameraController and cuts to the GameCamera; the handlers are subscribed
// while it is enabled. A request for a camera type with no entry logs "Camera not find." and throws
// CameraNotFoundError, so the operation that raised the channel stops there.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "game/events/CineCameraControllerEvents.h"
#include "game/types/CameraType.h"

namespace hunt {

class Camera;
class CameraBrain;
class DependencyContainer;
class VirtualCamera;
struct CameraNoise;

/// The camera rig has no entry for a requested camera type (content is missing a camera).
class CameraNotFoundError : public std::runtime_error {
public:
    CameraNotFoundError() : std::runtime_error("Camera not find.") {}
};

/// The shape of a shake; the gains of a ShakeSetting scale it.
struct NoiseProfile {
    Vector3 positionAmplitude{0.15f, 0.15f, 0.0f};  ///< metres at amplitude gain 1
    Vector3 rotationAmplitude{0.6f, 0.6f, 0.4f};    ///< degrees at amplitude gain 1
    float frequency = 6.0f;                         ///< wobbles per second at frequency gain 1
};

/// Which virtual camera of the rig stands for a camera type.
struct CameraSetting {
    CameraType cameraType = CameraType::GameCamera;
    Ref<VirtualCamera> virtualCamera;
};

/// How one kind of shake looks. `noiseSettings` points at authored data that outlives the scene;
/// null leaves the camera's own noise shape and only changes the gains.
struct ShakeSetting {
    ShakeType shakeType = ShakeType::InAim;
    const NoiseProfile* noiseSettings = nullptr;
    float amplitudeGain = 1.0f;  ///< >= 0
    float frequencyGain = 1.0f;  ///< >= 0
};

class CineCameraController : public Component, public CineCameraControllerEvents {
public:
    /// Seconds the follow offset takes to reach a new value.
    static constexpr float kOffsetTweenSeconds = 1.0f;

    DependencyContainer* dependencyContainerSO = nullptr;
    /// Authored; the first entry of a type is the one used.
    std::vector<ShakeSetting> shakeProfile;
    /// Authored; one entry per camera type in use, the first of a type wins.
    std::vector<CameraSetting> cameraSettings;

    /// Rest values of the noise, read back from the game camera when the controller wakes.
    const NoiseProfile* defaultNoiseSetting = nullptr;
    float defaultAmplitudeGain = 0.0f;
    float defaultFrequencyGain = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The real camera (null when the scene had no main camera when this woke).
    Camera* CurrencyCamera() const { return currencyCamera_.get(); }
    CameraType CurrencyCameraType() const { return currencyCameraType_; }
    /// The enabled virtual camera; null after a switch to a missing type.
    VirtualCamera* ActiveVirtualCamera() const { return virtualCamera_.get(); }
    /// The noise shape the active camera was given last (null: the camera's own, at rest).
    const NoiseProfile* ActiveNoiseProfile() const { return noiseProfile_; }

    /// Enables the camera of `cameraType` with a blend of `blend` seconds (>= 0); `callback` (may be
    /// empty) runs once `blend` seconds have passed, unless another switch comes first.
    void ChangeCamera(CameraType cameraType, float blend, std::function<void()> callback);
    void ChangeCameraTarget(CameraType cameraType, Transform* target, FollowType followType);
    void ChangeCameraPosition(CameraType cameraType, const Vector3& position);
    void ChangeCameraOrphograhicSize(CameraType cameraType, float size);
    /// Tweens the active camera's follow offset to `offset` over kOffsetTweenSeconds.
    void ChangeCameraOffset(const Vector3& offset);
    /// Shakes the active camera for `duration` seconds of real time; replaces a running shake.
    void PlayShake(ShakeType shakeType, float duration);
    /// Puts the active camera's noise back to the rest values.
    void DropNoiseSettings();

    const char* TypeName() const override { return "CineCameraController"; }

private:
    /// First entry of `cameraType`; logs and throws CameraNotFoundError when there is none.
    VirtualCamera& Find(CameraType cameraType) const;
    CameraNoise* Noise() const;
    Routine Shake(ShakeSetting shakeSetting, float duration);

    Ref<Camera> currencyCamera_;
    Ref<CameraBrain> brain_;
    Ref<VirtualCamera> virtualCamera_;
    const NoiseProfile* noiseProfile_ = nullptr;
    CameraType currencyCameraType_ = CameraType::GameCamera;
    Tween offsetTween_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
