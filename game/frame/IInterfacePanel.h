// What every full-screen panel offers the panel switcher (UIController).
//
// Lifecycle: a panel calls Init() when it is created, which puts it in UIController's list; it
// leaves the list when it is destroyed (UIController::Remove), so a rebuilt scene starts clean.
#pragma once

#include "game/types/UIPanelType.h"

namespace hunt {

class IInterfacePanel {
public:
    virtual ~IInterfacePanel() = default;
    virtual UIPanelType PanelType() const = 0;
    virtual void Show() = 0;
    /// Must be harmless on a panel that is already hidden.
    virtual void Hide() = 0;
    /// Adds the panel to UIController::InterfacePanels.
    virtual void Init();
};

}  // namespace hunt
