// One coin flown onto the ground as a pick-up: from where it is paid (a buyer's stall, a dead
// robber) it flies to a landing point and becomes a coin pick-up of `reward` coins there, in
// `world` (only a hero in that world collects it).
//
// Plain function. The landing point is a busy node of the shared EmptyObjectsPool until the coin
// lands (freed then, or left to the pool when the pool or the node has gone); without a pool in
// the registry the pick-up appears at once, without the flight.
#pragma once

#include "engine/math/Types.h"
#include "game/types/WorldType.h"

namespace hunt {

class DependencyContainer;

struct CoinDrop {
    /// `from` and `landing` in world space; `rotation` the pick-up's Euler angles (degrees).
    static void Fly(DependencyContainer* dependencies, const Vector3& from, const Vector3& landing,
                    const Vector3& rotation, int reward, WorldType world);
};

}  // namespace hunt
