// The result panel: shown whenever some component ends a level through GameManager's
// LevelFinishAction (whatever the result); its back button returns to the game panel.
//
// Lifecycle: a scene component on the panel's canvas; registers as the LevelResult panel and binds
// its back button when it wakes, listens to LevelFinishAction while enabled, and leaves the panel
// list when destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class Button;
class GameObject;

class ResultPanelController : public Component, public IInterfacePanel {
public:
    UIPanelType uiPanelType = UIPanelType::LevelResult;
    Ref<GameObject> panelContainer;
    Ref<Button> backButton;

    ~ResultPanelController() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    /// What the back button does: a click sound, then the game panel alone.
    void Back();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ResultPanelController"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
