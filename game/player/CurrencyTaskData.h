// A task the player has taken. The first unfinished one in PlayerWorld::PlayerTasks is the current
// hunt; finishing it (SetCompletedTask(true)) makes every PlayerWorld drop it from its list.
//
// Plain stored record, held by shared pointer in PlayerTasks so a caller keeping the current task
// still has it after the list let it go.
#pragma once

#include "game/player/TaskData.h"

namespace hunt {

class CurrencyTaskData : public TaskData {
public:
    /// A stored task without the key reads as finished, hence the default.
    bool IsCompleted = true;

    /// What reading a stored task starts from (raises nothing).
    CurrencyTaskData() = default;
    /// A newly taken task: sets the four task members, then SetCompletedTask(false), which raises
    /// PlayerWorld::AddedPlayerTaskAction and Board::PlayerTaskChangedAction.
    CurrencyTaskData(hunt::WorldType _worldType, hunt::InterestType _interestType, hunt::MonsterType _monster,
                     bool _isTutorial);

    /// Sets IsCompleted, then raises PlayerWorld::AddedPlayerTaskAction (whose listeners remove
    /// finished tasks, possibly this one) and Board::PlayerTaskChangedAction.
    void SetCompletedTask(bool _completed);

    bool operator==(const CurrencyTaskData&) const = default;
};

}  // namespace hunt
