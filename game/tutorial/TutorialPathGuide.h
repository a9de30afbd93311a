// Points the ground line (TutorialArrowPath) at whatever the tutorial arrow points at, and takes
// it away when the arrow rests, so the line only ever leads to the step the player can do now.
//
// Lifecycle: a scene component beside the arrow; works after each frame's updates.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class LineRenderer;
class TutorialArrow;
class TutorialArrowPath;

class TutorialPathGuide : public Component {
public:
    Ref<TutorialArrow> arrow;
    Ref<TutorialArrowPath> path;
    /// Hidden while there is nothing to lead to, so an old line never lingers.
    Ref<LineRenderer> line;

    void LateUpdate() override;
    const char* TypeName() const override { return "TutorialPathGuide"; }
};

}  // namespace hunt
