// The arrow at the hero's feet that points to the current target (a point of interest, tracks, a
// teleport) and hides once the hero is close to it.
//
// Lifecycle: a component under a node of the hero. On Awake it clears its target (hiding the
// body), remembers that node as `arrowParent` and leaves it for the scene root, so it trails the
// hero smoothly instead of turning with him. Each LateUpdate it follows `arrowParent`, and while it
// has a target shows the body exactly while the target is farther than `minDistanceView`, turning
// toward it. The target stays until a caller replaces or clears it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace hunt {

class PlayerTargetArrow : public Component {
public:
    /// Metres: within this distance of the target the arrow hides.
    float minDistanceView = 4.0f;
    /// Seconds a turn toward the target takes.
    float rotateSpeed = 0.2f;
    /// Per second: how fast the arrow follows the hero.
    float moveSpeed = 20.0f;
    /// The visible arrow (may be missing).
    Ref<Transform> bodyTransfrom;
    /// The node it sat under in the scene and now follows.
    Ref<Transform> arrowParent;
    /// Metres to the target, as of the last frame with a target.
    float distanceToTarget = 0.0f;
    /// The target is farther than minDistanceView (the body shows).
    bool inRange = false;

    Transform* arrowTarget() const { return arrowTarget_.get(); }
    /// Points at `target`; null hides the arrow at once.
    void SetArrowTarget(Transform* target);

    void Awake() override;
    void LateUpdate() override;

    const char* TypeName() const override { return "PlayerTargetArrow"; }

private:
    void ShowBody(bool show);

    Ref<Transform> arrowTarget_;
    Tween look_;
};

}  // namespace hunt
