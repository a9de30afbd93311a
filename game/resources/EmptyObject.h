// One empty scene node ("empty-temp") of EmptyObjectsPool, used as a landing point for coins.
//
// Lifecycle: a plain record owned by the pool's list; the node lives under the pool's node. The
// taker sets it busy, places the node, and sets it free again when done.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hunt {

class EmptyObject {
public:
    bool IsBusy = false;
    Ref<Transform> Object;

    /// Busy activates the node, free deactivates it.
    void SetBusy(bool _busy);
};

}  // namespace hunt
