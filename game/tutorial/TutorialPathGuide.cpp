#include "game/tutorial/TutorialPathGuide.h"

#include "engine/render/LineRenderer.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialArrowPath.h"

namespace hunt {

void TutorialPathGuide::LateUpdate() {
    TutorialArrowPath* guided = path.get();
    const TutorialArrow* pointer = arrow.get();
    if (guided == nullptr) return;
    Transform* goal = pointer != nullptr ? pointer->targetTransform.get() : nullptr;
    if (guided->targetTransform.get() != goal) {
        guided->SetTargetTransform(goal);
        // Ask for a fresh path at once instead of waiting out the delay.
        guided->ResetElapsed();
    }
    if (LineRenderer* drawn = line.get()) {
        const bool draw = guided->useLineRenderer && goal != nullptr;
        if (drawn->enabled() != draw) drawn->SetEnabled(draw);
    }
}

}  // namespace hunt
