// The kinds of full-screen panel; a panel is shown by raising a UIController channel with one.
#pragma once

namespace hunt {

enum class UIPanelType {
    None = 0,
    LevelResult = 1,
    Promo = 2,
    Game = 3,
    UpgradeBuild = 4,
    ChangeLocation = 5,
    MiniGame = 6,
    SelectTasks = 7,
    Death = 8,
};

const char* ToString(UIPanelType type);

}  // namespace hunt
