#include "game/tutorial/TutorialTarget.h"

#include "game/events/TutorialControllerEvents.h"

namespace hunt {

void TutorialTarget::SetCompleted(bool _completed) {
    IsCompleted = _completed;
    TutorialControllerEvents::TutorialTargetCompletedAction.Raise();
}

}  // namespace hunt
