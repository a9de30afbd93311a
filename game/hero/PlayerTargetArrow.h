// The arrow at the hero's feet that points to the current target (a point of interest, tracks, a
// teleport).
//
// Lifecycle: a component of the hero. Setting a target is what the hero and the world call; the
// following, turning and the show-within-range rule arrive with the rest of the hero's equipment.
// Clearing the target hides the arrow at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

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

    Transform* arrowTarget() const { return arrowTarget_.get(); }
    /// Points at `target`; null hides the arrow.
    void SetArrowTarget(Transform* target);

    const char* TypeName() const override { return "PlayerTargetArrow"; }

private:
    Ref<Transform> arrowTarget_;
};

}  // namespace hunt
