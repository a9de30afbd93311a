/*
 * Finds a template by linear scan; the result points into the vector, so growing it can invalidate
 * the pointer.
 */
#include "game/world/InterestPointStorage.h"

namespace hunt {

const Template* InterestPointStorage::GetInterestPoint(InterestPoint::InterestType _type) const {
    for (const InterestPointTemplate& entry : interestPoints) {
        if (entry.Type == _type) return &entry.tmpl;
    }
    return nullptr;
}

}  // namespace hunt
