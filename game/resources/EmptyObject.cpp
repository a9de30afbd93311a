/*
 * Keeps the busy flag and the node's active state in step, tolerating a missing node.
 */
#include "game/resources/EmptyObject.h"

#include "engine/core/GameObject.h"

namespace hunt {

void EmptyObject::SetBusy(bool _busy) {
    IsBusy = _busy;
    if (Transform* node = Object.get()) node->gameObject().SetActive(_busy);
}

}  // namespace hunt
