/*
 * Finds a free pin point by linear search; marking it busy is left to the caller.
 */
#include "game/tasks/CustomGrid.h"

#include "game/frame/DependencyContainer.h"

namespace hunt {

GridPoint* CustomGrid::GetFreePoint(bool _shuffle) {
    std::vector<GridPoint*> order;
    order.reserve(gridPoints.size());
    // Pointers, not copies, so the caller's SetBusy reaches the stored point.
    for (GridPoint& point : gridPoints) order.push_back(&point);
    if (_shuffle) DependencyContainer::Shuffle(order);
    for (GridPoint* point : order) {
        if (!point->IsBusy) return point;
    }
    return nullptr;
}

}  // namespace hunt
