#include "game/player/CurrencyTaskData.h"

#include "game/events/BoardEvents.h"
#include "game/player/PlayerWorld.h"

namespace hunt {

CurrencyTaskData::CurrencyTaskData(hunt::WorldType _worldType, hunt::InterestType _interestType,
                                   hunt::MonsterType _monster, bool _isTutorial)
    : TaskData(_worldType, _interestType, _monster, _isTutorial) {
    SetCompletedTask(false);
}

void CurrencyTaskData::SetCompletedTask(bool _completed) {
    IsCompleted = _completed;
    // The first raise may free this task (a finished task leaves PlayerTasks, and the list may have
    // held the last reference), so nothing below touches a member.
    PlayerWorld::AddedPlayerTaskAction.Raise();
    BoardEvents::PlayerTaskChangedAction.Raise();
}

}  // namespace hunt
