// The one move every "go home" button of the small panels makes: the hero slides to the hub's
// spawn point and becomes a hub dweller again.
//
// Lifecycle: a stateless helper; reads the registry at call time.
#pragma once

namespace hunt {

class DependencyContainer;
class PlayerController;

class HomeTrip {
public:
    /// Seconds the slide to the spawn point takes.
    static constexpr float kMoveSeconds = 0.1f;

    /// Starts the hero's move to Hub.HeroSpawnPoint with world Hub. Returns the hero it moved, or
    /// null when the registry has no hero, no hub or no spawn point (nothing moves then).
    static PlayerController* SendHeroToHub(DependencyContainer* dependencies);
};

}  // namespace hunt
