#include "game/camera/CineCameraController.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

void CineCameraController::Awake() {
    HUNT_ASSERT(dependencyContainerSO != nullptr,
                "CineCameraController needs dependencyContainerSO; set it before the object wakes");
    dependencyContainerSO->CameraController = this;
    currencyCamera_ = Camera::main();
    if (Camera* camera = currencyCamera_.get()) brain_ = camera->gameObject().GetComponent<CameraBrain>();

    try {
        ChangeCamera(CameraType::GameCamera, 0.0f, nullptr);
    } catch (const CameraNotFoundError&) {
        // Already logged; a rig without a game camera still wakes so the other cameras work.
    }
    // The switch has just dropped the noise to the (still empty) rest values, so this reads them
    // back unchanged: the rest state is no profile and zero gains.
    defaultNoiseSetting = noiseProfile_;
    if (CameraNoise* noise = Noise()) {
        defaultAmplitudeGain = noise->amplitudeGain;
        defaultFrequencyGain = noise->frequencyGain;
    }
    // The first shakes come with the first blows of a fight: frames for their routines are made
    // here, at load, and dropped unstarted, so the shakes find them in the routine pool. A
    // stopped shake's frame only goes back at the end of the routine step, so a blow landed and
    // one taken in the same step need three; the fight's other routines of the same frame size
    // take from the same free list, and four cover a whole fight (bench_location's walk).
    {
        const Routine frames[] = {Shake(ShakeSetting{}, 0.0f), Shake(ShakeSetting{}, 0.0f), Shake(ShakeSetting{}, 0.0f),
                                  Shake(ShakeSetting{}, 0.0f)};
    }
}

void CineCameraController::OnEnable() {
    subscriptions_.Add(PlayShakeAction, [this](ShakeType type, float duration) { PlayShake(type, duration); });
    subscriptions_.Add(ChangeCameraOffsetAction, [this](Vector3 offset) { ChangeCameraOffset(offset); });
    subscriptions_.Add(ChangeCameraOrphograhicSizeAction,
                       [this](CameraType type, float size) { ChangeCameraOrphograhicSize(type, size); });
    subscriptions_.Add(ChangeCameraAction, [this](CameraType type, float blend, std::function<void()> callback) {
        ChangeCamera(type, blend, std::move(callback));
    });
    subscriptions_.Add(ChangeCameraTargetAction, [this](CameraType type, Transform* target, FollowType followType) {
        ChangeCameraTarget(type, target, followType);
    });
    subscriptions_.Add(ChangeCameraPositionAction,
                       [this](CameraType type, Vector3 position) { ChangeCameraPosition(type, position); });
}

void CineCameraController::OnDisable() { subscriptions_.Clear(); }

void CineCameraController::OnDestroy() {
    if (dependencyContainerSO != nullptr && dependencyContainerSO->CameraController.get() == this) {
        dependencyContainerSO->CameraController = nullptr;
    }
    offsetTween_.Kill();
}

VirtualCamera& CineCameraController::Find(CameraType cameraType) const {
    for (const CameraSetting& setting : cameraSettings) {
        if (setting.cameraType != cameraType) continue;
        if (VirtualCamera* camera = setting.virtualCamera.get()) return *camera;
    }
    CameraNotFoundError error;
    Debug::LogError(error.what());
    throw error;
}

CameraNoise* CineCameraController::Noise() const {
    VirtualCamera* camera = virtualCamera_.get();
    return camera != nullptr ? &camera->noise : nullptr;
}

void CineCameraController::ChangeCamera(CameraType cameraType, float blend, std::function<void()> callback) {
    if (CameraBrain* brain = brain_.get()) brain->defaultBlend.time = blend;
    for (const CameraSetting& setting : cameraSettings) {
        if (VirtualCamera* camera = setting.virtualCamera.get()) camera->SetEnabled(false);
    }
    virtualCamera_ = nullptr;

    VirtualCamera& camera = Find(cameraType);
    currencyCameraType_ = cameraType;
    camera.SetEnabled(true);
    virtualCamera_ = &camera;
    DropNoiseSettings();

    // A newer switch replaces the pending callback of an older one.
    TweenManager& tweens = scene().GetSystem<TweenManager>();
    tweens.Kill(&transform());
    tweens
        .DelayedCall(blend,
                     [callback = std::move(callback)] {
                         if (callback) callback();
                     })
        .SetTarget(&transform())
        .SetLink(*this);
}

void CineCameraController::ChangeCameraTarget(CameraType cameraType, Transform* target, FollowType followType) {
    VirtualCamera& camera = Find(cameraType);
    if (followType == FollowType::All || followType == FollowType::Follow) camera.follow = target;
    if (followType == FollowType::All || followType == FollowType::LookAt) camera.lookAt = target;
}

void CineCameraController::ChangeCameraPosition(CameraType cameraType, const Vector3& position) {
    VirtualCamera& camera = Find(cameraType);
    camera.transform().SetPosition(position);
    camera.SnapToTarget();
}

void CineCameraController::ChangeCameraOrphograhicSize(CameraType cameraType, float size) {
    Find(cameraType).lens.orthographicSize = size;
}

void CineCameraController::ChangeCameraOffset(const Vector3& offset) {
    offsetTween_.Kill();
    VirtualCamera* camera = virtualCamera_.get();
    if (camera == nullptr) return;
    Ref<VirtualCamera> ref(camera);
    offsetTween_ = scene()
                       .GetSystem<TweenManager>()
                       .To([ref] { return ref.get() != nullptr ? ref->followOffset : Vector3{0.0f}; },
                           [ref](const Vector3& value) {
                               if (VirtualCamera* cam = ref.get()) cam->followOffset = value;
                           },
                           offset, kOffsetTweenSeconds)
                       .SetTarget(camera)
                       .SetLink(*camera);
}

void CineCameraController::PlayShake(ShakeType shakeType, float duration) {
    const ShakeSetting* found = nullptr;
    for (const ShakeSetting& setting : shakeProfile) {
        if (setting.shakeType == shakeType) {
            found = &setting;
            break;
        }
    }
    if (found == nullptr) {
        // Content without this shake: nothing to show, and a running shake is left alone.
        Debug::LogWarning("No shake setting for the requested shake type.");
        return;
    }
    StopAllRoutines();  // an earlier shake ends here, without restoring; this one restores at its end
    StartRoutine(Shake(*found, duration));
}

Routine CineCameraController::Shake(ShakeSetting shakeSetting, float duration) {
    if (CameraNoise* noise = Noise()) {
        noiseProfile_ = shakeSetting.noiseSettings;
        if (const NoiseProfile* profile = shakeSetting.noiseSettings) {
            noise->positionAmplitude = profile->positionAmplitude;
            noise->rotationAmplitude = profile->rotationAmplitude;
            noise->frequency = profile->frequency;
        }
        noise->amplitudeGain = shakeSetting.amplitudeGain;
        noise->frequencyGain = shakeSetting.frequencyGain;
    }
    // Real time, so a shake still ends while the game is paused (hits land during slow motion too).
    co_await WaitSecondsRealtime(duration);
    DropNoiseSettings();
}

void CineCameraController::DropNoiseSettings() {
    CameraNoise* noise = Noise();
    if (noise == nullptr) return;
    noiseProfile_ = defaultNoiseSetting;
    if (const NoiseProfile* profile = defaultNoiseSetting) {
        noise->positionAmplitude = profile->positionAmplitude;
        noise->rotationAmplitude = profile->rotationAmplitude;
        noise->frequency = profile->frequency;
    }
    noise->amplitudeGain = defaultAmplitudeGain;
    noise->frequencyGain = defaultFrequencyGain;
}

}  // namespace hunt
