/*
 * Switches a body object and its camera together from three channels and turns the body while it
 * is active. OnEnable takes the subscriptions and OnDisable drops them, so no channel changes what
 * is shown while the component is disabled.
 */
#include "game/ui/LoadingRendererZone.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIController.h"

namespace hunt {

void LoadingRendererZone::OnEnable() {
    subscriptions_.Add(GameManager::GameStartAction, [this] { SetShown(true); });
    subscriptions_.Add(UIController::ShowUIPanelAloneAction,
                       [this](UIPanelType type) { SetShown(type == UIPanelType::Promo); });
    subscriptions_.Add(UIController::ShowUIPanelAlongAction,
                       [this](UIPanelType type) { SetShown(type == UIPanelType::Promo); });
}

void LoadingRendererZone::OnDisable() { subscriptions_.Clear(); }

void LoadingRendererZone::SetShown(bool shown) {
    if (bodyContainer) bodyContainer->SetActive(shown);
    if (rendererCamera) rendererCamera->gameObject().SetActive(shown);
}

void LoadingRendererZone::LateUpdate() {
    if (!bodyContainer || !bodyContainer->activeSelf()) return;
    Transform& body = bodyContainer->transform();
    const float degrees = rotateSpeed * Time::deltaTime;
    // The step multiplies from the left, so the body turns about its parent's up axis even when it
    // is tilted. At 10 degrees per second, a 0.02 s frame adds 0.2 degrees.
    body.localRotation = glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f)) * body.localRotation;
}

}  // namespace hunt
