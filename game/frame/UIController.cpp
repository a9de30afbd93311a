#include "game/frame/UIController.h"

#include <algorithm>

namespace hunt {

void IInterfacePanel::Init() {
    auto& panels = UIController::InterfacePanels();
    if (std::find(panels.begin(), panels.end(), this) == panels.end()) panels.push_back(this);
}

std::vector<IInterfacePanel*>& UIController::InterfacePanels() {
    static std::vector<IInterfacePanel*> panels;
    return panels;
}

void UIController::Remove(IInterfacePanel* panel) { std::erase(InterfacePanels(), panel); }

void UIController::ShowPanelAlone(UIPanelType type) {
    // Copy: a Show or Hide may create or destroy panels.
    std::vector<IInterfacePanel*> panels = InterfacePanels();
    auto first =
        std::find_if(panels.begin(), panels.end(), [type](IInterfacePanel* p) { return p->PanelType() == type; });
    if (first != panels.end()) (*first)->Show();
    for (IInterfacePanel* panel : panels) {
        if (panel->PanelType() != type) panel->Hide();
    }
}

void UIController::ShowPanelAlong(UIPanelType type) {
    std::vector<IInterfacePanel*> panels = InterfacePanels();
    auto first =
        std::find_if(panels.begin(), panels.end(), [type](IInterfacePanel* p) { return p->PanelType() == type; });
    if (first != panels.end()) (*first)->Show();
}

void UIController::OnEnable() {
    subscriptions_.Add(ShowUIPanelAloneAction, [](UIPanelType type) { ShowPanelAlone(type); });
    subscriptions_.Add(ShowUIPanelAlongAction, [](UIPanelType type) { ShowPanelAlong(type); });
}

void UIController::OnDisable() { subscriptions_.Clear(); }

}  // namespace hunt
