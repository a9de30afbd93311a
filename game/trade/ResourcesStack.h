// The pile of collected resources the hero carries until they are booked into the inventory.
//
// Lifecycle: a component on the hero, reached as DependencyContainer::PlayerController->ResourcesStack.
// The hero only holds it for the rest of the game; the pending notices and their booking arrive
// with the rest of the resource stack.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class ResourcesStack : public Component {
public:
    const char* TypeName() const override { return "ResourcesStack"; }
};

}  // namespace hunt
