// Drives the real camera from the virtual cameras of its scene: each frame, after every LateUpdate
// (the camera step, CameraSystem), it updates them,
// picks the live one (highest priority, ties to the most recently activated) and writes its shot
// into this object's transform and the Camera's lens. When the live camera changes, it blends
// position, rotation and lens from the old shot to the new over `defaultBlend`.
//
// Lifecycle: put it on the object that holds the Camera (one brain per scene). The first camera
// to go live is cut to. A switch during a blend starts a new blend from the mid-blend picture.
// With no live virtual camera the real camera keeps its last shot. Works headless: it is plain maths.
#pragma once

#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Channel.h"

namespace hunt {

enum class CameraBlendStyle { Cut, EaseInOut, Linear, EaseIn, EaseOut };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    /// Seconds; 0 (or Cut) switches at once.
    float time = 2.0f;

    /// Blend weight of the incoming shot at `progress` 0..1 of the blend time.
    float Evaluate(float progress) const;
};

class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;
    /// Blend in real time (ignoring Time::timeScale), so a paused game still finishes a blend.
    bool ignoreTimeScale = false;

    /// (incoming, outgoing-or-null) each time the live camera changes.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;
    /// The camera a switch has fully arrived on (raised for cuts too, once per switch that is not
    /// interrupted by another).
    Event<VirtualCamera*> blendFinished;

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    /// 0..1 through the current blend (1 when not blending), before easing.
    float BlendProgress() const;
    /// The shot written into the camera by the last update.
    const CameraState& CurrentState() const { return output_; }

    void OnEnable() override;
    void OnDisable() override;
    /// One brain step of `deltaTime` seconds; the camera step calls it with the frame time.
    void ManualUpdate(float deltaTime);

    const char* TypeName() const override { return "CameraBrain"; }

private:
    VirtualCamera* PickLive() const;
    void Apply();

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> outgoing_;  // null when the blend started from a frozen picture
    CameraState blendFrom_;
    CameraState output_;
    CameraBlendDefinition blend_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
    bool hasOutput_ = false;
};

}  // namespace hunt
