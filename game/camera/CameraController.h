// Drives a plain camera directly (target, position, tweened moves, lens), without the camera rig.
//
// Lifecycle: a scene component on the object holding the Camera. Awake takes that camera; Start
// widens or narrows its field of view to the screen's shape; while a target is set, Update eases
// the camera towards the target's position and rotation. The channel handlers are subscribed while
// it is enabled.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "game/events/CameraControllerEvents.h"

namespace hunt {

class Camera;

class CameraController : public Component, public CameraControllerEvents {
public:
    /// Seconds a lens size tween takes.
    static constexpr float kOrthographicSizeTweenSeconds = 0.5f;

    /// Follow rates, per second (position share of the gap, rotation blend factor).
    float cameraTargetSpeed = 10.0f;
    float cameraTargetSpeedRotation = 10.0f;
    /// Seconds of a tweened move and turn.
    float cameraMoveDuration = 1.5f;
    float cameraRotateDuration = 1.0f;
    /// Lens half height in metres used when switching to orthographic. > 0.
    float orthographicSize = 8.0f;
    /// Reference height-to-width ratio of the screen the field of view was authored for.
    float ratio = 1.77f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    Transform* target() const { return target_.get(); }
    Camera* currencyCamera() const { return currencyCamera_.get(); }
    /// Screen size in pixels read at Start.
    float height() const { return height_; }
    float width() const { return width_; }

    /// Scales the field of view by (height / width) / ratio, so taller screens see wider.
    void RecalculateOffsetCameraFromResolution();
    void SetCameraTarget(Transform* newTarget);
    void SetOrthographic(bool orthographic);
    /// Tweens the lens size to `toValue` over kOrthographicSizeTweenSeconds, then `action` (may be empty).
    void SetOrthographicSize(float toValue, std::function<void()> action);
    void SetCameraPosition(const Vector3& position, const Vector3& euler);
    /// Moves over cameraMoveDuration while turning over cameraRotateDuration, then `action`.
    void SetTweenCameraPosition(const Vector3& position, const Vector3& euler, std::function<void()> action);

    const char* TypeName() const override { return "CameraController"; }

private:
    /// Drops the target; a running move is completed first (its callback runs).
    void ClearTarget();

    Ref<Transform> target_;
    Ref<Camera> currencyCamera_;
    Sequence camSequence_;
    float height_ = 0.0f;
    float width_ = 0.0f;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
