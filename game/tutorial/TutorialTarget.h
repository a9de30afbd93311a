// A step of the tutorial that a station reports as done. For now it only keeps the flag and tells
// the tutorial that a target completed; the order of targets and the pointers to them come with
// the tutorial itself.
//
// Lifecycle: a component on the station it belongs to.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class TutorialTarget : public Component {
public:
    bool IsCompleted = false;

    /// Stores the flag and raises TutorialController.TutorialTargetCompletedAction.
    void SetCompleted(bool _completed);

    const char* TypeName() const override { return "TutorialTarget"; }
};

}  // namespace hunt
