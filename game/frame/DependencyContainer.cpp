#include "game/frame/DependencyContainer.h"

namespace hunt {

int DependencyContainer::GetDropCount(int needCount) {
    if (needCount < 25) return 5;
    if (needCount < 50) return 10;
    if (needCount < 100) return 20;
    return 25;
}

int DependencyContainer::Round(float n) {
    // Widened to double first, then banker's rounding of n / 5, as prices have always been rounded.
    double fifths = static_cast<double>(n) / 5.0;
    return static_cast<int>(std::nearbyint(fifths)) * 5;
}

}  // namespace hunt
