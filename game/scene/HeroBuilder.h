// Builds the hero: the object with its controller, mover, health, detectors, bag and stack, and
// a low-poly model (body, head, hat, arms, legs, bag on the back, sword and track tool) posed by
// the renderer from the hero's animation parameters.
//
// Call inside the scene's build scope; the hero wakes with every reference in place.
#pragma once

#include "engine/core/Scene.h"

namespace hunt {

class GameSession;
class PlayerController;

class HeroBuilder {
public:
    /// Metres per second of the hero's run.
    static constexpr float kBaseSpeed = 5.0f;
    static PlayerController& Build(Scene& scene, GameSession& session, const Transform& spawnPoint);
};

}  // namespace hunt
