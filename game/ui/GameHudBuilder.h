// Builds the game HUD's widgets on the game canvas and wires them into their components: the top
// bar with the settings drawer, the carried-resource list, the track-finding bar, and, on the game
// panel, the accepted-tasks badge with a small card per accepted task (the monster's icon, the
// price of its head, its difficulty), the home button and the attack hint.
//
// Layout is for the 1080 x 1920 portrait reference canvas: the bar across the top, the resource
// list down the right edge under it, the finding bar under the bar's middle, the tasks badge and
// the home button down the left edge (under the drawer when it is open), the task cards in a row
// beside the badge, the hint above the stick.
// Buttons are at least 120 units (about 9 mm on a phone) and labels 30 units or more.
//
// Lifecycle: call Build inside the scene's build scope, before the game panel wakes, so every
// component wakes with its references in place. The top bar, the resource list and the finding
// bar go under the canvas (the parent of `panelContainer`), not under the panel: they follow
// their own channels and the inventory tick must run while other panels are shown. The assets
// must outlive the scene; `resources` null uses ResourcesBuilder::BuiltInStorage(); without
// `enemies` the badge has no cards (only the counter).
#pragma once

#include "game/kit/BuildContext.h"

namespace hunt {

class Button;
class DependencyContainer;
class EnemiesStorage;
class FindProgress;
class GamePanelController;
class GameStorage;
class InfoBarController;
class InventoryList;
class PlayerStorage;
class ResourcesStorage;
class Scene;
class EscapeKey;
class SelectedTasks;
class StationNotice;
class Transform;

class GameHudBuilder {
public:
    struct Built {
        InfoBarController* infoBar = nullptr;
        InventoryList* inventoryList = nullptr;
        FindProgress* findProgress = nullptr;
        SelectedTasks* selectedTasks = nullptr;
        Button* homeButton = nullptr;
        StationNotice* notice = nullptr;
        EscapeKey* escapeKey = nullptr;
    };

    /// Reference units of one task card beside the badge.
    static constexpr float kTaskCardWidth = 205.0f;
    static constexpr float kTaskCardHeight = 96.0f;

    static Built Build(const BuildContext& context, GamePanelController& panel, Transform& panelContainer,
                       const EnemiesStorage* enemies = nullptr);
};

}  // namespace hunt
