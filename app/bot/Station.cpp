/*
 * Turns the hub layout into the list of stations the bot walks to, keeping layout order, mapping
 * each station kind to the bot's own and leaving out visitors' areas.
 */
#include "app/bot/Station.h"

#include <algorithm>

#include "game/scene/HubLayout.h"

namespace hunt::bot {

std::vector<Station> StationsOf(const HubLayout& layout) {
    std::vector<Station> stations;
    for (const HubLayout::Station& station : layout.stations) {
        StationKind kind = StationKind::Board;
        switch (station.kind) {
            case HubStationKind::TaskBoard:
                kind = StationKind::Board;
                break;
            case HubStationKind::Teleport:
                kind = StationKind::Teleport;
                break;
            case HubStationKind::Buyer:
                kind = StationKind::Buyer;
                break;
            case HubStationKind::SmithyConstructionSite:
                kind = StationKind::SmithySite;
                break;
            case HubStationKind::Smithy:
                kind = StationKind::Smithy;
                break;
            case HubStationKind::VisitorsArea:
                continue;
        }
        // Six tenths of the zone's radius, but at least 0.8 m: a radius of 2 gives 1.2, a radius
        // of 1 gives 0.8.
        stations.push_back({station.name, kind, station.ZoneCentre(), std::max(0.8f, station.zoneRadius * 0.6f)});
    }
    return stations;
}

}  // namespace hunt::bot
