#include "game/hero/PlayerTargetArrow.h"

#include "engine/core/GameObject.h"

namespace hunt {

void PlayerTargetArrow::SetArrowTarget(Transform* target) {
    arrowTarget_ = target;
    if (target == nullptr) {
        if (Transform* body = bodyTransfrom.get()) body->gameObject().SetActive(false);
    }
}

}  // namespace hunt
