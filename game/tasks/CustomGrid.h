// The pin points of the board's cards, filled in list order.
//
// Lifecycle: a scene component on the board; its points are set when the board is built and the
// list never changes size afterwards, so cards may keep a pointer to the point they are pinned to.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hunt {

/// One pin point of the board.
struct GridPoint {
    /// A card is pinned here.
    bool IsBusy = false;
    Ref<Transform> PointTransform;

    void SetBusy(bool _busy) { IsBusy = _busy; }
};

class CustomGrid : public Component {
public:
    /// List order is the filling order.
    std::vector<GridPoint> gridPoints;

    /// The first point that is not busy, or null. With `_shuffle` the points are tried in a
    /// shuffled order (the list itself keeps its order, so pinned cards keep their points).
    GridPoint* GetFreePoint(bool _shuffle);

    const char* TypeName() const override { return "CustomGrid"; }
};

}  // namespace hunt
