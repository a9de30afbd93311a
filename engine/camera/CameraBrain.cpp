/*
 * Chooses one live virtual camera per update and turns its shot into the real camera's transform
 * and lens. ManualUpdate refreshes the virtual cameras, handles a change of live camera, then
 * advances any blend and calls Apply. output_ holds the last shot written and is also where a new
 * blend starts, which is why it outlasts a spell with no live camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"

namespace hunt {

namespace {
// Float sums of frame times land a hair short of the blend time; that is still the end.
constexpr float kBlendEndSlack = 1e-4f;
}  // namespace

// Shapes linear progress into a weight. At 0.25, EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut
// 0.0625 * 2.5 = 0.15625.
float CameraBlendDefinition::Evaluate(float progress) const {
    const float t = Clamp01(progress);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || blend_.time <= 0.0f) return 1.0f;
    return Clamp01(blendElapsed_ / blend_.time);
}

void CameraBrain::OnEnable() { scene().GetSystem<CameraSystem>().Add(*this); }

void CameraBrain::OnDisable() {
    if (CameraSystem* system = scene().FindSystem<CameraSystem>()) system->Remove(*this);
    if (VirtualCamera* cam = live_.get()) cam->live_ = false;
    // Coming back, the brain cuts to whatever is live then instead of blending from a stale shot.
    live_ = nullptr;
    outgoing_ = nullptr;
    blending_ = false;
    hasOutput_ = false;
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : VirtualCamera::allCameras()) {
        // The list may hold cameras of another scene, which must not take over this one.
        if (&cam->scene() != &scene()) continue;
        if (best == nullptr || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->activationStamp() > best->activationStamp())) {
            best = cam;
        }
    }
    return best;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Updates the cameras that are not live as well, so the one picked below already has a current
    // shot to cut or blend to.
    for (VirtualCamera* cam : VirtualCamera::allCameras()) {
        if (&cam->scene() == &scene()) cam->UpdateCameraState(deltaTime);
    }

    VirtualCamera* previous = live_.get();
    VirtualCamera* next = PickLive();
    if (next != previous) {
        if (previous != nullptr) previous->live_ = false;
        live_ = next;
        if (next != nullptr) {
            next->live_ = true;
            // Without an earlier output there is nothing to blend from, so the first shot after
            // enabling is a cut whatever the style.
            const bool cut = !hasOutput_ || defaultBlend.style == CameraBlendStyle::Cut || defaultBlend.time <= 0.0f;
            if (cut) {
                blending_ = false;
            } else {
                // Mid-blend switches start from the picture on screen, frozen; otherwise the old
                // camera keeps moving while it fades out.
                blendFrom_ = output_;
                outgoing_ = blending_ ? nullptr : previous;
                blend_ = defaultBlend;
                blendElapsed_ = 0.0f;
                blending_ = true;
            }
            // Raised after live_ and the blend fields are set, so handlers that query the brain
            // see the new camera.
            cameraActivated.Raise(next, previous);
            if (cut) blendFinished.Raise(next);
        }
    }

    // Read again instead of reusing next: a handler may have disabled this brain, which clears
    // live_.
    VirtualCamera* cam = live_.get();
    if (cam == nullptr) {
        blending_ = false;
        return;  // keep the last shot
    }
    if (blending_) {
        // If the old camera is disabled mid-blend, blendFrom_ keeps the last shot taken from it
        // and the blend carries on from there.
        if (VirtualCamera* old = outgoing_.get(); old != nullptr && old->isActiveAndEnabled()) {
            blendFrom_ = old->State();
        }
        blendElapsed_ += deltaTime < 0.0f ? 0.0f : deltaTime;
        // For a 2 s blend the end counts as reached from 1.9999 s, which saves an extra frame at
        // almost full weight.
        if (blendElapsed_ >= blend_.time - kBlendEndSlack) {
            blending_ = false;
            outgoing_ = nullptr;
            output_ = cam->State();
            hasOutput_ = true;
            // The final shot is written before the event, so handlers find the real camera already
            // in place.
            Apply();
            blendFinished.Raise(cam);
            return;
        }
        output_ = CameraState::Lerp(blendFrom_, cam->State(), blend_.Evaluate(blendElapsed_ / blend_.time));
    } else {
        output_ = cam->State();
    }
    hasOutput_ = true;
    Apply();
}

void CameraBrain::Apply() {
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->orthographicSize = output_.lens.orthographicSize;
        camera->fieldOfView = output_.lens.fieldOfView;
        camera->nearClipPlane = output_.lens.nearClipPlane;
        camera->farClipPlane = output_.lens.farClipPlane;
    }
}

}  // namespace hunt
