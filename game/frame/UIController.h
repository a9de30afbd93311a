// The panel switcher: turns "show this panel alone" and "show this panel along" requests into
// Show/Hide calls on the registered panels.
//
// Lifecycle: one scene component; subscribes its two handlers while enabled. The panel list is
// static and filled in order of panel creation; a destroyed panel removes itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/UIControllerEvents.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class UIController : public Component, public UIControllerEvents {
public:
    static std::vector<IInterfacePanel*>& InterfacePanels();
    /// Called by a panel that goes away, so the static list never holds a dangling panel.
    static void Remove(IInterfacePanel* panel);

    /// Shows the first panel of `type`, then hides every panel of another type, in list order.
    static void ShowPanelAlone(UIPanelType type);
    /// Shows the first panel of `type`; hides nothing.
    static void ShowPanelAlong(UIPanelType type);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "UIController"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
