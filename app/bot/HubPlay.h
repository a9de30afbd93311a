// How the bot plays in the hub village: the tutorial's arrow first while it leads, then sell the
// heads, pay the smithy, look for upgrades, take tasks at the board and travel by the teleport.
// A hero found far from every station was left in a location: the HOME button brings him back.
//
// Lifecycle: one per bot, given the hub's stations once; Act() runs every frame the hero is in
// the hub and no panel waits.
#pragma once

#include <vector>

#include "app/bot/Body.h"
#include "app/bot/Station.h"

namespace hunt::bot {

class HubPlay {
public:
    void Act(Body& body);

    std::vector<Station> stations;

private:
    const Station* Find(StationKind kind) const;
    /// Walks to `station` and stands in its zone; false when there is no such station.
    bool Visit(Body& body, const Station* station);
    void ComeBack(Body& body);
};

}  // namespace hunt::bot
