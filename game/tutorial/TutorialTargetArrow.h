// The marker that stands over the tutorial's current target in the world (a big bobbing cone),
// so the station itself says "here" even when the arrow by the hero is off screen.
//
// Lifecycle: a scene component. When it wakes it leaves its parent (it moves in world space) and
// hides; the tutorial arrow places and hides it every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace hunt {

class GameObject;

class TutorialTargetArrow : public Component {
public:
    /// The visible marker.
    Ref<GameObject> bodyContainer;

    /// Shows the marker at `position` (world, metres).
    void Set(const Vector3& position);
    void Hide();
    bool IsShown() const;

    void Awake() override;
    const char* TypeName() const override { return "TutorialTargetArrow"; }
};

}  // namespace hunt
