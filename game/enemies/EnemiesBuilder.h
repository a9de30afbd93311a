// Puts the enemy subsystem's scene services into a scene: a "HitPointController" object with its
// pool of floating hit markers, and the look of those markers.
//
// Called once inside the scene's build scope, after the DependencyContainer exists; `container`
// must outlive the scene (null: markers turn to Camera::main()).
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/enemies/HitPointController.h"

namespace hunt {

class DependencyContainer;

class EnemiesBuilder {
public:
    /// Creates the controller under `parent` (null = scene root). Its pool is made when it wakes: at
    /// once, or when the caller's outermost build scope ends.
    static HitPointController& BuildHitPoints(Scene& scene, DependencyContainer* container,
                                              Transform* parent = nullptr);

    /// One marker: a world-space canvas (1 canvas unit = 1 cm) with a bold centred label and an
    /// icon to its left, fading as a whole.
    static Template HitPointTemplate();
};

}  // namespace hunt
