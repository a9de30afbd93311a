// The level-end panel: its home button sends the hero back to the hub behind the location
// change screen; health and pose are left as they are.
//
// Lifecycle: a scene component on the panel's canvas; registers as the LevelResult panel and binds its
// home button when it wakes, and leaves the panel list when destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class Button;
class DependencyContainer;
class GameObject;

class LevelEndPanel : public Component, public IInterfacePanel {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    UIPanelType uiPanelType = UIPanelType::LevelResult;
    Ref<GameObject> panelContainer;
    Ref<Button> buttonHome;

    ~LevelEndPanel() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    /// What the home button does.
    void GoHome();

    void Awake() override;
    const char* TypeName() const override { return "LevelEndPanel"; }
};

}  // namespace hunt
