// The list of accepted hunting tasks, shown on the game panel and on the task selection panel:
// a counter of accepted tasks and a badge shown while there is at least one.
//
// One SelectedTaskCard per accepted task, in the order taken.
//
// Lifecycle: a scene component under its panel; the panel calls UpdateData() whenever it is shown,
// and the list refreshes itself on every PlayerWorld.AddedPlayerTaskAction while enabled. `cards`
// may be empty (the game panel shows only the counter); otherwise it needs at least
// Balance.MaxTasksCount cards, as every accepted task takes one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class GameObject;
class PlayerStorage;
class SelectedTaskCard;
class Text;

class SelectedTasks : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    /// The number of accepted tasks, "{0}".
    Ref<Text> countTaskText;
    /// Shown exactly while at least one task is accepted.
    Ref<GameObject> notifyContainer;
    /// Filled in list order; tasks beyond the last card are not shown.
    std::vector<Ref<SelectedTaskCard>> cards;

    /// Rebuilds the display from the record; does nothing before the record is loaded.
    void UpdateData();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SelectedTasks"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
