#include "game/hero/PlayerTargetArrow.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace hunt {

void PlayerTargetArrow::Awake() {
    SetArrowTarget(nullptr);
    arrowParent = transform().parent();
    transform().SetParent(nullptr, true);
}

void PlayerTargetArrow::SetArrowTarget(Transform* target) {
    arrowTarget_ = target;
    if (target == nullptr) {
        // The next target starts from hidden, so a far one shows the arrow on its first frame.
        inRange = false;
        ShowBody(false);
    }
}

void PlayerTargetArrow::ShowBody(bool show) {
    if (Transform* body = bodyTransfrom.get()) body->gameObject().SetActive(show);
}

void PlayerTargetArrow::LateUpdate() {
    Transform& self = transform();
    if (Transform* target = arrowTarget_.get()) {
        const Vector3 targetPosition = target->position();
        distanceToTarget = glm::distance(self.position(), targetPosition);
        const bool nowInRange = distanceToTarget > minDistanceView;
        // Only the arrow drives its body, so a change of range is the only time it must switch.
        if (nowInRange != inRange) ShowBody(nowInRange);
        inRange = nowInRange;
        // One turn at a time: a new frame's target position replaces the unfinished turn.
        look_.Kill();
        look_ = DOLookAt(self, targetPosition, rotateSpeed);
    }
    if (Transform* parent = arrowParent.get()) {
        const float t = std::min(1.0f, Time::deltaTime * moveSpeed);
        self.SetPosition(self.position() + (parent->position() - self.position()) * t);
    }
}

}  // namespace hunt
