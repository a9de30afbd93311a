// Builds the hunting location for the current task and places what lives in it.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"
#include "game/events/LocationControllerEvents.h"

namespace hunt {

class LocationController : public Component, public LocationControllerEvents {
public:
    const char* TypeName() const override { return "LocationController"; }
};

}  // namespace hunt
