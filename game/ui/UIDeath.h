// The death panel: shown after the hero falls. Its home button sends him back to the hub
// behind the location change screen, healed to full health and standing again.
//
// Lifecycle: a scene component on the panel's canvas; registers as the Death panel and binds its
// home button when it wakes, and leaves the panel list when destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class Button;
class DependencyContainer;
class GameObject;

class UIDeath : public Component, public IInterfacePanel {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    UIPanelType uiPanelType = UIPanelType::Death;
    Ref<GameObject> panelContainer;
    Ref<Button> buttonHome;

    ~UIDeath() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    /// What the home button does.
    void GoHome();

    void Awake() override;
    const char* TypeName() const override { return "UIDeath"; }
};

}  // namespace hunt
