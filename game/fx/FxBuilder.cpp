#include "game/fx/FxBuilder.h"

#include "engine/core/GameObject.h"
#include "game/fx/ParticleEffects.h"

namespace hunt {

FxBuilder::Built FxBuilder::Build(Scene& scene, const SoundsStorage& sounds, Transform* parent) {
    // The pools are made in Awake, so the settings must be in place before the objects wake.
    Scene::BuildScope scope(scene);
    Built built;
    GameObject& soundObject = scene.CreateGameObject("SoundManager", parent);
    built.soundManager = &soundObject.AddComponent<SoundManager>();
    built.soundManager->soundStorageSO = &sounds;

    GameObject& effectsObject = scene.CreateGameObject("ParticleController", parent);
    built.particleController = &effectsObject.AddComponent<ParticleController>();
    built.particleController->particleTemplates = ParticleEffects::Templates();
    return built;
}

}  // namespace hunt
