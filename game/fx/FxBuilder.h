// Puts the game's sound and effect players into a scene: a "SoundManager" object with its pool of
// audio sources and a "ParticleController" object with its warmed-up pool of effects.
//
// Called once while building the scene, after SoundsStorage::Load. `sounds` must outlive the scene.
#pragma once

#include "engine/core/Scene.h"
#include "game/fx/ParticleController.h"
#include "game/fx/SoundManager.h"
#include "game/fx/SoundsStorage.h"

namespace hunt {

class FxBuilder {
public:
    struct Built {
        SoundManager* soundManager = nullptr;
        ParticleController* particleController = nullptr;
    };

    /// Creates both objects under `parent` (null = scene root). Their pools are made when they wake:
    /// at once, or when the caller's outermost build scope ends.
    static Built Build(Scene& scene, const SoundsStorage& sounds, Transform* parent = nullptr);
};

}  // namespace hunt
