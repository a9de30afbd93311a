// The game panel: the HUD shown while the hero is steered, with the on-screen joystick.
//
// Lifecycle: one scene component on the game canvas; registers as the Game panel when created
// and leaves the panel list when destroyed. Showing it shows the joystick; hiding it hides the
// joystick too, so no stick appears over other panels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Channel.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class DependencyContainer;
class GameObject;

class GamePanelController : public Component, public IInterfacePanel {
public:
    /// A new location is ready: check whether the home button applies.
    static inline Channel<> CheckHomeButtonAction{"GamePanelController.CheckHomeButtonAction"};
    /// Show or hide the attack hint.
    static inline Channel<bool> ShowAttackTutorialAction{"GamePanelController.ShowAttackTutorialAction"};

    UIPanelType uiPanelType = UIPanelType::Game;
    Ref<GameObject> panelContainer;
    DependencyContainer* dependencyContainerSO = nullptr;
    bool showAttackTutorial = false;

    ~GamePanelController() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    bool IsShown() const { return shown_; }

    void Awake() override;
    const char* TypeName() const override { return "GamePanelController"; }

private:
    void SetJoystickVisible(bool visible);
    bool shown_ = false;
};

}  // namespace hunt
