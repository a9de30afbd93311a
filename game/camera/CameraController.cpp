/*
 * Turns camera requests arriving on the inherited signal channels into changes to this object's
 * transform and to the lens of its Camera. Position has two drivers that must not run together:
 * the per-frame follow in Update and the tweened move held in camSequence_. Setting a target, a
 * pose or a tweened move therefore goes through ClearTarget first. Lens changes bypass that step,
 * so they can overlap a follow or a move.
 */
#include "game/camera/CameraController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace hunt {

void CameraController::Awake() { currencyCamera_ = gameObject().GetComponent<Camera>(); }

void CameraController::OnEnable() {
    subscriptions_.Add(SetTargetAction, [this](Transform* newTarget) { SetCameraTarget(newTarget); });
    subscriptions_.Add(SetTweenCameraPositionAction,
                       [this](Vector3 position, Vector3 euler, std::function<void()> action) {
                           SetTweenCameraPosition(position, euler, std::move(action));
                       });
    subscriptions_.Add(SetCameraPositionAction,
                       [this](Vector3 position, Vector3 euler) { SetCameraPosition(position, euler); });
    subscriptions_.Add(SetOrthographicAction, [this](bool orthographic) { SetOrthographic(orthographic); });
    subscriptions_.Add(SetOrthographicSizeAction, [this](float toValue, std::function<void()> action) {
        SetOrthographicSize(toValue, std::move(action));
    });
}

void CameraController::OnDisable() { subscriptions_.Clear(); }

void CameraController::Start() { RecalculateOffsetCameraFromResolution(); }

// Scales the current field of view in place, so a second call compounds the first. For example,
// 1080 by 2400 pixels gives 2.22 / 1.77, about 1.26, and a field of view of 60 becomes about 75.
void CameraController::RecalculateOffsetCameraFromResolution() {
    Camera* camera = currencyCamera_.get();
    if (camera == nullptr) return;
    height_ = static_cast<float>(camera->pixelHeight);
    width_ = static_cast<float>(camera->pixelWidth);
    camera->fieldOfView *= (height_ / width_) / ratio;
}

void CameraController::Update() {
    Transform* followed = target_.get();
    if (followed == nullptr) return;
    Transform& self = transform();
    // The clamp stops a long frame from overshooting. At a rate of 10, a 0.02 s frame closes 0.2
    // of the gap, and any frame of 0.1 s or more lands on the target.
    const float turn = std::clamp(cameraTargetSpeedRotation * Time::deltaTime, 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.rotation(), followed->rotation(), turn));
    const float move = std::clamp(cameraTargetSpeed * Time::deltaTime, 0.0f, 1.0f);
    const Vector3 current = self.position();
    self.SetPosition(current + (followed->position() - current) * move);
}

void CameraController::ClearTarget() {
    target_ = nullptr;
    if (camSequence_.IsActive()) camSequence_.Kill(true);
    camSequence_ = Sequence();
}

void CameraController::SetCameraTarget(Transform* newTarget) {
    ClearTarget();
    target_ = newTarget;
}

void CameraController::SetOrthographic(bool orthographic) {
    Camera* camera = currencyCamera_.get();
    if (camera == nullptr) return;
    camera->orthographic = orthographic;
    // Written for both modes, so switching either way replaces a size left by an earlier tween.
    camera->orthographicSize = orthographicSize;
}

void CameraController::SetOrthographicSize(float toValue, std::function<void()> action) {
    Camera* camera = currencyCamera_.get();
    // Without a camera, `action` is never called.
    if (camera == nullptr) return;
    Ref<Camera> ref(camera);
    scene()
        .GetSystem<TweenManager>()
        .To([ref] { return ref.get() != nullptr ? ref->orthographicSize : 0.0f; },
            [ref](const float& value) {
                if (Camera* cam = ref.get()) cam->orthographicSize = value;
            },
            toValue, kOrthographicSizeTweenSeconds)
        .SetTarget(camera)
        .SetLink(*camera)
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

void CameraController::SetCameraPosition(const Vector3& position, const Vector3& euler) {
    // Must come before the writes below: completing a running move puts the camera at that move's
    // end pose, which would otherwise overwrite the new one.
    ClearTarget();
    transform().SetPosition(position);
    transform().SetEulerAngles(euler);
}

void CameraController::SetTweenCameraPosition(const Vector3& position, const Vector3& euler,
                                              std::function<void()> action) {
    ClearTarget();
    Sequence sequence = scene().GetSystem<TweenManager>().CreateSequence();
    // Both tweens start together, so `action` waits for the longer one: 1.5 s with the default
    // durations, the turn having ended at 1 s.
    sequence.Append(DOMove(transform(), position, cameraMoveDuration))
        .Join(DORotate(transform(), euler, cameraRotateDuration))
        .SetTarget(&transform())
        .SetLink(*this)
        .OnComplete([this, action = std::move(action)] {
            // Forget the sequence before the callback, so a callback that starts a new move keeps it.
            camSequence_ = Sequence();
            if (action) action();
        });
    camSequence_ = sequence;
}

}  // namespace hunt
