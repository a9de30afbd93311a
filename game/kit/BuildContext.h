// What every builder of the game's objects is given: the scene being built and the run-long
// assets its components point at. One value instead of a list of loose pointers, so no builder
// can be handed a hole where an asset belongs.
//
// Lifecycle: made by the composition root (GameSession::Context) or a test for one build; every
// asset it names outlives the scene. Cheap to copy.
#pragma once

namespace hunt {

class DependencyContainer;
class GameStorage;
class PlayerStorage;
class ResourcesStorage;
class Scene;

struct BuildContext {
    Scene& scene;
    DependencyContainer& dependencyContainer;
    GameStorage& gameStorage;
    PlayerStorage& playerStorage;
    /// The resources' icons and models (ResourcesBuilder::BuiltInStorage() in the game).
    const ResourcesStorage& resources;
};

}  // namespace hunt
