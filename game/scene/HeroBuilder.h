// Builds the hero as the game places him: the low-poly model (the kit's figure with a hat, a bag
// on the back, a sword and a track tool, armour that shows as the attack level grows), posed by
// the renderer from the hero's animation parameters, the world's track sensor on an untagged
// child, and the behaviour (HeroRig).
//
// Call inside the scene's build scope; the hero wakes with every reference in place.
#pragma once

#include "engine/core/Scene.h"
#include "game/kit/BuildContext.h"

namespace hunt {

class PlayerController;

class HeroBuilder {
public:
    static PlayerController& Build(const BuildContext& context, const Transform& spawnPoint);
};

}  // namespace hunt
