#include "game/trade/PickUpObject.h"

namespace hunt {

void PickUpObject::PickUp(Transform& /*pointPickUp*/) {
    if (canPickUp) Destruct();
}

}  // namespace hunt
