// The global channels of UIUpgradeBuild, declared below every layer that raises or hears them.
// UIUpgradeBuild derives from UIUpgradeBuildEvents, so each keeps its name (UIUpgradeBuild::OnUpdateWindowAction).
#pragma once

#include "engine/signal/Channel.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/UpgradeType.h"

namespace hunt {

struct UIUpgradeBuildEvents {
    /// Rebuild a page (page, first-show flag).
    static inline Channel<UpgradeType, bool> OnUpdateWindowAction{"UIUpgradeBuild.OnUpdateWindowAction"};
    /// A property level was bought.
    static inline Channel<PlayerPropertyType> OnUpgradePlayerPropertyAction{
        "UIUpgradeBuild.OnUpgradePlayerPropertyAction"};
};

}  // namespace hunt
