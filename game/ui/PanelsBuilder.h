// Builds the small full-screen panels (death, level end, result, finishing swipe) and the location
// change screen, each on a screen canvas laid out for the 1080 x 1920 portrait reference.
//
// The small panels share one canvas that draws over the HUD and the upgrade window; the location
// change screen has its own, over them and under the start-up loading screen (100), so it covers
// every panel while a trip runs. Buttons are 560 x 170 units (well above a fingertip) with 64-unit
// captions; titles are 96 units, hints 48. The swipe panel is a clear sheet over the whole screen
// so a swipe may start anywhere.
//
// Lifecycle: call Build once, inside the scene's build scope, so every panel wakes (registers
// with UIController, binds its button) with its references in place. Every panel starts hidden.
// Each panel's component sits on a root that stays active, so listeners such as the result
// panel's keep hearing their channels while hidden. The assets must outlive the scene.
#pragma once

#include "game/kit/BuildContext.h"

namespace hunt {

class Canvas;
class ChangeLocationPanel;
class DependencyContainer;
class GameStorage;
class LevelEndPanel;
class PlayerStorage;
class ResultPanelController;
class Scene;
class UIDeath;
class UIMiniGame;

class PanelsBuilder {
public:
    /// Over the game canvas (10) and the upgrade window (20).
    static constexpr int kPanelsSortingOrder = 30;
    /// Over every panel but the start-up loading screen (100).
    static constexpr int kChangeLocationSortingOrder = 90;
    /// Width of the location change screen's full bar, canvas units.
    static constexpr float kLoadingBarWidth = 736.0f;

    struct Built {
        Canvas* panelsCanvas = nullptr;
        Canvas* changeLocationCanvas = nullptr;
        UIDeath* death = nullptr;
        LevelEndPanel* levelEnd = nullptr;
        ResultPanelController* result = nullptr;
        UIMiniGame* miniGame = nullptr;
        ChangeLocationPanel* changeLocation = nullptr;
    };

    /// `playerStorage` and `gameStorage` are taken so every builder has the same shape; these
    /// panels read neither today. `dependencies` may be null (the home buttons then move no one).
    static Built Build(const BuildContext& context);
};

}  // namespace hunt
