#include "game/ui/GamePanelController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/ui/InventoryList.h"

namespace hunt {

GamePanelController::~GamePanelController() { UIController::Remove(this); }

void GamePanelController::Awake() { Init(); }

void GamePanelController::Show() {
    shown_ = true;
    if (panelContainer) panelContainer->SetActive(true);
    SetJoystickVisible(true);
    InventoryList::UpdatePlayerInventoryAction.Raise();
}

void GamePanelController::Hide() {
    shown_ = false;
    if (panelContainer) panelContainer->SetActive(false);
    SetJoystickVisible(false);
}

void GamePanelController::SetJoystickVisible(bool visible) {
    if (dependencyContainerSO == nullptr || !dependencyContainerSO->CurrencyJoystick) return;
    dependencyContainerSO->CurrencyJoystick->gameObject().SetActive(visible);
}

}  // namespace hunt
