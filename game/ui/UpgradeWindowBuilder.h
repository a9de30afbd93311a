// Builds the upgrade window on its own screen canvas, laid out for the 1080 x 1920 portrait
// reference: a dimming background over the whole screen, a 1000 x 1560 window body with the
// title, a close button (140 units square) in its top-right corner, the two page buttons under
// the title and the row list below them. Rows are 280 units high with a 260 x 150 buy button;
// labels are 34 units or more. The Upgrade page lists attack force and find range, the Personal
// page the bag size.
//
// Lifecycle: call Build once, inside the scene's build scope, so the window wakes (registers as a
// panel and makes its pooled rows) with every reference in place. The panel starts hidden. The
// assets must outlive the scene.
#pragma once

#include "game/kit/BuildContext.h"

namespace hunt {

class Canvas;
class DependencyContainer;
class GameStorage;
class PlayerStorage;
class ResourcesStorage;
class Scene;
class UIUpgradeBuild;

class UpgradeWindowBuilder {
public:
    /// Draws over the game canvas (10) and under the promo screen (100).
    static constexpr int kSortingOrder = 20;

    struct Built {
        Canvas* canvas = nullptr;
        UIUpgradeBuild* window = nullptr;
    };

    static Built Build(const BuildContext& context);
};

}  // namespace hunt
