// The list of accepted hunting tasks, shown on the game panel and on the task selection panel:
// a counter of accepted tasks and a badge shown while there is at least one.
//
// Lifecycle: a scene component under its panel; the panel calls UpdateData() whenever it is shown,
// and the list refreshes itself on every PlayerWorld.AddedPlayerTaskAction while enabled. The task
// cards join it with the task board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Channel.h"

namespace hunt {

class GameObject;
class PlayerStorage;
class Text;

class SelectedTasks : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    /// The number of accepted tasks, "{0}".
    Ref<Text> countTaskText;
    /// Shown exactly while at least one task is accepted.
    Ref<GameObject> notifyContainer;

    /// Rebuilds the display from the record; does nothing before the record is loaded.
    void UpdateData();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SelectedTasks"; }

private:
    ListenerId addedTaskId_ = kNoListener;
};

}  // namespace hunt
