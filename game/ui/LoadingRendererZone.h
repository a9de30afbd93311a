// The slowly turning 3D scene behind the start-up loading screen, with its own camera. It appears
// when the game starts and stays only while the Promo panel is the one asked for; the first
// request for any other panel puts it away.
//
// Lifecycle: a scene component; listens to GameStartAction and both panel requests while enabled.
// The camera sits on its own object, which is switched with the body.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class Camera;
class GameObject;

class LoadingRendererZone : public Component {
public:
    /// Degrees per second about the up axis.
    float rotateSpeed = 10.0f;
    Ref<GameObject> bodyContainer;
    Ref<Camera> rendererCamera;

    void SetShown(bool shown);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "LoadingRendererZone"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
