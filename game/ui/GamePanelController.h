// The game panel: the HUD shown while the hero is steered, with the on-screen joystick, the
// accepted tasks, the home button and the attack hint.
//
// The in-level elements show only outside the hub and the home button (one of them) everywhere
// but the first hunt; pressing it shows the location change screen and sends the hero to the
// hub's spawn point 0.4 s later. The attack hint fades in while an enemy is near and the stick is
// held, and out otherwise.
//
// Lifecycle: one scene component on the game canvas; registers as the Game panel when created
// and leaves the panel list when destroyed; listens to its two channels while enabled. Showing it
// shows the joystick; hiding it hides the joystick too, so no stick appears over other panels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/GamePanelControllerEvents.h"
#include "game/frame/IInterfacePanel.h"
#include "game/types/WorldType.h"

namespace hunt {

class Button;
class CanvasGroup;
class DependencyContainer;
class GameObject;
class SelectedTasks;

class GamePanelController : public Component, public IInterfacePanel, public GamePanelControllerEvents {
public:
    /// Seconds between the location change screen and the hero's move home, and the move's length.
    static constexpr float kTeleportDelay = 0.4f;
    static constexpr float kTeleportSpeed = 0.1f;
    /// Rate of the hint's fade (share of the way per second).
    static constexpr float kHintFadeRate = 15.0f;

    UIPanelType uiPanelType = UIPanelType::Game;
    Ref<GameObject> panelContainer;
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Shown only outside the hub.
    Ref<GameObject> inLevelContainer;
    /// Return to the hub; hidden in the first hunt.
    Ref<Button> btHome;
    /// The attack hint; its alpha fades.
    Ref<CanvasGroup> tutorialContainerGroup;
    Ref<hunt::SelectedTasks> selectedTasks;
    bool showAttackTutorial = false;

    ~GamePanelController() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    bool IsShown() const { return shown_; }

    void CheckHomeButton();
    void ShowAttackTutorial(bool show) { showAttackTutorial = show; }
    /// The hero's world as the HUD sees it: Hub while there is no hero.
    WorldType HeroWorld() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "GamePanelController"; }

private:
    void SetJoystickVisible(bool visible);
    Routine WaitTeleportToHub();

    bool shown_ = false;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
