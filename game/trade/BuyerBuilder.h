// Turns one of the hub's buyer stations ("Buyer_01", "Buyer_02": a stall with a "Zone" child in
// front of its counter) into a working buyer: the zone becomes an interaction zone, a villager
// stands behind the counter, and a Buyer on the station does the trading.
//
// Lifecycle: call once per station while building the hub, inside the scene's build scope. The
// storages and the container must outlive the scene. The zone stays hidden until the player is
// loaded (the Buyer shows it).
#pragma once

#include <vector>

#include "game/kit/BuildContext.h"
#include "game/types/ResourceType.h"

namespace hunt {

class Buyer;
class DependencyContainer;
class GameStorage;
class PlayerStorage;
class ResourcesStorage;
class Scene;
class Transform;

class BuyerBuilder {
public:
    /// Every kind of head, the default a buyer takes.
    static std::vector<ResourceType> AllHeads();

    /// `zoneRadius`: metres, > 0, the radius of the station's zone disc. `resources` null uses
    /// ResourcesBuilder::BuiltInStorage().
    static Buyer& Build(const BuildContext& context, Transform& station,
                        std::vector<ResourceType> resourceTypesBuy = AllHeads(), float zoneRadius = 1.3f);
};

}  // namespace hunt
