// The task selection panel, shown alone while the task board is open: a title, a hint and the list
// of accepted tasks. The board itself (cards, buttons) stands in the 3D view behind it.
//
// Lifecycle: a scene component on its panel object; registers with UIController when it wakes and
// leaves the registry when destroyed. Hidden until the panel switcher shows it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class GameObject;
class SelectedTasks;

class PanelSelectTasks : public Component, public IInterfacePanel {
public:
    UIPanelType uiPanelType = UIPanelType::SelectTasks;
    /// The panel's content, shown and hidden.
    Ref<GameObject> panelContainer;
    Ref<hunt::SelectedTasks> selectedTasks;

    ~PanelSelectTasks() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    /// The panel has no buttons of its own.
    void PrepareButtons() {}

    void Awake() override;
    const char* TypeName() const override { return "PanelSelectTasks"; }
};

}  // namespace hunt
