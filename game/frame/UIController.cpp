#include "game/frame/UIController.h"

#include <algorithm>
#include <cstddef>
#include <memory>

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

namespace {

// Copies of the panel list that Show and Hide calls can not change under the loop. A Show may
// switch panels itself, so each nesting depth has its own copy; they are kept, so switching panels
// during play allocates nothing once every depth has been met.
class PanelSnapshot {
public:
    explicit PanelSnapshot(const std::vector<IInterfacePanel*>& panels) {
        if (Lists().size() <= Depth()) Lists().push_back(std::make_unique<std::vector<IInterfacePanel*>>());
        list_ = Lists()[Depth()].get();
        ++Depth();
        list_->assign(panels.begin(), panels.end());
    }
    ~PanelSnapshot() { --Depth(); }
    PanelSnapshot(const PanelSnapshot&) = delete;
    PanelSnapshot& operator=(const PanelSnapshot&) = delete;

    const std::vector<IInterfacePanel*>& panels() const { return *list_; }

private:
    static std::vector<std::unique_ptr<std::vector<IInterfacePanel*>>>& Lists() {
        static std::vector<std::unique_ptr<std::vector<IInterfacePanel*>>> lists;
        return lists;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }

    std::vector<IInterfacePanel*>* list_;
};

}  // namespace

void UIController::ShowPanelAlone(UIPanelType type) {
    // A copy: a Show or Hide may create or destroy panels.
    const PanelSnapshot snapshot(InterfacePanels());
    const std::vector<IInterfacePanel*>& panels = snapshot.panels();
    auto first =
        std::find_if(panels.begin(), panels.end(), [type](IInterfacePanel* p) { return p->PanelType() == type; });
    if (first != panels.end()) (*first)->Show();
    for (IInterfacePanel* panel : panels) {
        if (panel->PanelType() != type) panel->Hide();
    }
}

void UIController::ShowPanelAlong(UIPanelType type) {
    // Nothing runs between the search and the Show, so the list itself is safe to search.
    const std::vector<IInterfacePanel*>& panels = InterfacePanels();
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
