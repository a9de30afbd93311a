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
    gameStartId_ = GameManager::GameStartAction.Subscribe(this, [this] { SetShown(true); });
    aloneId_ = UIController::ShowUIPanelAloneAction.Subscribe(
        this, [this](UIPanelType type) { SetShown(type == UIPanelType::Promo); });
    alongId_ = UIController::ShowUIPanelAlongAction.Subscribe(
        this, [this](UIPanelType type) { SetShown(type == UIPanelType::Promo); });
}

void LoadingRendererZone::OnDisable() {
    GameManager::GameStartAction.Unsubscribe(this, gameStartId_);
    UIController::ShowUIPanelAloneAction.Unsubscribe(this, aloneId_);
    UIController::ShowUIPanelAlongAction.Unsubscribe(this, alongId_);
}

void LoadingRendererZone::SetShown(bool shown) {
    if (bodyContainer) bodyContainer->SetActive(shown);
    if (rendererCamera) rendererCamera->gameObject().SetActive(shown);
}

void LoadingRendererZone::LateUpdate() {
    if (!bodyContainer || !bodyContainer->activeSelf()) return;
    Transform& body = bodyContainer->transform();
    const float degrees = rotateSpeed * Time::deltaTime;
    body.localRotation = glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f)) * body.localRotation;
}

}  // namespace hunt
