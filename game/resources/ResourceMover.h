// A flying resource of one type (a coin, a head), handed out by ResourcePoolController.
//
// Lifecycle: as PickUpMover; the pool sets ResourceType when it creates the mover.
#pragma once

#include "game/resources/PickUpMover.h"
#include "game/types/ResourceType.h"

namespace hunt {

class ResourceMover : public PickUpMover {
public:
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;

    const char* TypeName() const override { return "ResourceMover"; }
};

}  // namespace hunt
