// Orders the hub's tutorial targets and tracks which one is current.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"
#include "game/events/TutorialControllerEvents.h"

namespace hunt {

class TutorialController : public Component, public TutorialControllerEvents {
public:
    const char* TypeName() const override { return "TutorialController"; }
};

}  // namespace hunt
