// A hub station as the bot knows it by sight: its name, what it is for and where its zone lies.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace hunt {
struct HubLayout;
}

namespace hunt::bot {

enum class StationKind { Board, Teleport, Buyer, SmithySite, Smithy };

struct Station {
    std::string name;
    StationKind kind = StationKind::Board;
    Vector3 position{0.0f};  ///< the zone's centre on the ground (world, metres)
    float radius = 1.0f;     ///< metres from `position` that count as inside the zone
};

}  // namespace hunt::bot

namespace hunt::bot {

/// The stations of `layout` the bot has business at (the visitors' area is none of its business),
/// each with the middle of its zone, which the hero surely stands in.
std::vector<Station> StationsOf(const HubLayout& layout);

}  // namespace hunt::bot
