// The upgrade window: property levels by page, bought with coins at the smithy.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"
#include "game/player/PlayerPropertyType.h"
#include "game/ui/ItemView.h"

namespace hunt {

class UIUpgradeBuild : public Component {
public:
    /// Rebuild a page (page, first-show flag).
    static inline Channel<ItemView::UpgradeType, bool> OnUpdateWindowAction{"UIUpgradeBuild.OnUpdateWindowAction"};
    /// A property level was bought.
    static inline Channel<PlayerPropertyType> OnUpgradePlayerPropertyAction{"UIUpgradeBuild.OnUpgradePlayerPropertyAction"};

    const char* TypeName() const override { return "UIUpgradeBuild"; }
};

}  // namespace hunt
