/*
 * Turns the end of a level into a request for the LevelResult panel, and the back button into a
 * request for the Game panel. Both go through UIController's channel, so this class does not call
 * its own Show or Hide.
 */
#include "game/ui/ResultPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIController.h"
#include "game/fx/SoundManager.h"

namespace hunt {

ResultPanelController::~ResultPanelController() {
    UIController::Remove(this);
    // The listener captures this panel, so it must be gone before a button that lives longer is
    // pressed.
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void ResultPanelController::Awake() {
    Init();
    // Without a button the panel has still run Init; only the binding is skipped.
    if (!backButton) return;
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener([this] { Back(); });
}

void ResultPanelController::OnEnable() {
    subscriptions_.Add(GameManager::LevelFinishAction,
                       [](LevelResult) { UIController::ShowUIPanelAloneAction.Raise(UIPanelType::LevelResult); });
}

void ResultPanelController::OnDisable() { subscriptions_.Clear(); }

void ResultPanelController::Back() {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
}

void ResultPanelController::Show() {
    if (panelContainer) panelContainer->SetActive(true);
    if (backButton) backButton->gameObject().SetActive(true);
}

void ResultPanelController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

}  // namespace hunt
