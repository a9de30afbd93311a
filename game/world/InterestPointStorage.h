// The configuration asset with the templates of every kind of point of interest; the location
// builder takes the one the task names.
//
// Lifecycle: filled once at start-up (TracksBuilder::BuiltInInterestPoints gives the game's own
// set) and read for the whole run. It must hold a template for every type tasks can name.
#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/world/InterestPoint.h"

namespace hunt {

/// One template with the type its InterestPoint carries (so lookups need not build copies).
struct InterestPointTemplate {
    InterestPoint::InterestType Type = InterestPoint::InterestType::Cart;
    Template tmpl;
};

class InterestPointStorage {
public:
    std::vector<InterestPointTemplate> interestPoints;

    /// The first template of `_type`; null when there is none.
    const Template* GetInterestPoint(InterestPoint::InterestType _type) const;
};

}  // namespace hunt
