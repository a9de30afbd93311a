/*
 * Runs the main game panel: shows and hides it together with the joystick, decides by the hero's
 * world whether the way home is offered, and fades the attack hint. The home button starts a
 * routine that raises the location-change panel, waits, and then moves the hero to the hub. The
 * hero, hub and joystick are reached through the shared dependency container, and each may be
 * absent. Two channels can refresh the button or the hint while the component is enabled.
 */
#include "game/ui/GamePanelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/tasks/SelectedTasks.h"
#include "game/ui/InventoryList.h"
#include "game/world/Hub.h"

namespace hunt {

GamePanelController::~GamePanelController() { UIController::Remove(this); }

void GamePanelController::Awake() {
    Init();
    if (btHome) {
        // Clears the list first, so one press starts one teleport routine even if Awake were run
        // again. Listeners added elsewhere before this point are lost too.
        btHome->onClick.RemoveAllListeners();
        btHome->onClick.AddListener([this] { StartRoutine(WaitTeleportToHub()); });
    }
    showAttackTutorial = false;
}

void GamePanelController::OnEnable() {
    subscriptions_.Add(CheckHomeButtonAction, [this] { CheckHomeButton(); });
    subscriptions_.Add(ShowAttackTutorialAction, [this](bool show) { ShowAttackTutorial(show); });
}

void GamePanelController::OnDisable() { subscriptions_.Clear(); }

void GamePanelController::Show() {
    shown_ = true;
    // The button's state is settled before the container appears, so a stale one does not show.
    CheckHomeButton();
    SetJoystickVisible(true);
    if (panelContainer) panelContainer->SetActive(true);
    InventoryList::UpdatePlayerInventoryAction.Raise();
    if (selectedTasks) selectedTasks->UpdateData();
}

void GamePanelController::Hide() {
    shown_ = false;
    if (panelContainer) panelContainer->SetActive(false);
    SetJoystickVisible(false);
}

// Without a container or a hero the answer is Hub, which keeps the in-level elements hidden.
WorldType GamePanelController::HeroWorld() const {
    if (dependencyContainerSO == nullptr) return WorldType::Hub;
    const PlayerController* hero = dependencyContainerSO->PlayerController.get();
    return hero != nullptr ? hero->CurrencyWorld : WorldType::Hub;
}

void GamePanelController::CheckHomeButton() {
    const WorldType world = HeroWorld();
    if (inLevelContainer) inLevelContainer->SetActive(world != WorldType::Hub);
    // In the hub the container is off; in the tutorial it is on but the button is off; in the
    // other worlds both are on.
    if (btHome) btHome->gameObject().SetActive(world != WorldType::Tutorial);
}

void GamePanelController::LateUpdate() {
    if (!panelContainer || !panelContainer->activeSelf() || !tutorialContainerGroup) return;
    CanvasGroup& group = *tutorialContainerGroup;
    const float target = showAttackTutorial ? 1.0f : 0.0f;
    // Covers a share of the remaining distance each frame: with a share of 0.1 the alpha goes 0,
    // 0.1, 0.19. The clamp keeps a long frame from overshooting the target.
    group.alpha = std::lerp(group.alpha, target, std::clamp(kHintFadeRate * Time::deltaTime, 0.0f, 1.0f));
}

Routine GamePanelController::WaitTeleportToHub() {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    co_await WaitSeconds(kTeleportDelay);
    // The hero and hub are looked up only after the wait, since pointers taken before it could be
    // out of date by now.
    if (dependencyContainerSO == nullptr) co_return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    Hub* hub = dependencyContainerSO->Hub.get();
    if (hero == nullptr || hub == nullptr || !hub->HeroSpawnPoint) co_return;
    hero->ChangePlayerPostion(hub->HeroSpawnPoint->position(), kTeleportSpeed, WorldType::Hub);
}

void GamePanelController::SetJoystickVisible(bool visible) {
    if (dependencyContainerSO == nullptr || !dependencyContainerSO->CurrencyJoystick) return;
    dependencyContainerSO->CurrencyJoystick->gameObject().SetActive(visible);
}

}  // namespace hunt
