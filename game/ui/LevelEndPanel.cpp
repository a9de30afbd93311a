#include "game/ui/LevelEndPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/UIController.h"
#include "game/ui/HomeTrip.h"

namespace hunt {

LevelEndPanel::~LevelEndPanel() {
    UIController::Remove(this);
    // The handler points at this panel; a button that outlives it must not call it.
    if (buttonHome) buttonHome->onClick.RemoveAllListeners();
}

void LevelEndPanel::Awake() {
    Init();
    if (!buttonHome) return;
    buttonHome->onClick.RemoveAllListeners();
    buttonHome->onClick.AddListener([this] { GoHome(); });
}

void LevelEndPanel::GoHome() {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    HomeTrip::SendHeroToHub(dependencyContainerSO);
}

void LevelEndPanel::Show() {
    if (panelContainer) panelContainer->SetActive(true);
}

void LevelEndPanel::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

}  // namespace hunt
