/*
 * Samples the two curves at a level, and takes the last key of BalanceCurve as the end of the
 * upgrades.
 */
#include "game/frame/PlayerPropertySet.h"

#include "game/frame/BalanceMath.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

int PlayerPropertySet::GetValueByLevel(int level) const {
    return TruncateToInt(BalanceCurve.Evaluate(static_cast<float>(level)));
}

int PlayerPropertySet::GetPrice(int level) const {
    return TruncateToInt(PriceCurve.Evaluate(static_cast<float>(level)));
}

int PlayerPropertySet::GetMaxValue() const {
    // An empty curve has no last key, and calling back() on it would be undefined.
    if (BalanceCurve.keys.empty()) {
        return 0;
    }
    return DependencyContainer::Round(BalanceCurve.Evaluate(BalanceCurve.keys.back().time));
}

bool PlayerPropertySet::IsMaxLevel(int level) const {
    if (BalanceCurve.keys.empty()) {
        return true;
    }
    // With the last key at time 10, level 9 gives false and level 10 gives true.
    return BalanceCurve.keys.back().time <= static_cast<float>(level);
}

}  // namespace hunt
