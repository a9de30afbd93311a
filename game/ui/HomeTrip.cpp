/*
 * Resolves the hero and the hub from the registry on each call and checks both before acting, so a
 * single ChangePlayerPostion call carries target, duration and world together or is not made.
 */
#include "game/ui/HomeTrip.h"

#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/world/Hub.h"

namespace hunt {

PlayerController* HomeTrip::SendHeroToHub(DependencyContainer* dependencies) {
    if (dependencies == nullptr) return nullptr;
    PlayerController* hero = dependencies->PlayerController.get();
    Hub* hub = dependencies->Hub.get();
    if (hero == nullptr || hub == nullptr || !hub->HeroSpawnPoint) return nullptr;
    hero->ChangePlayerPostion(hub->HeroSpawnPoint->position(), kMoveSeconds, WorldType::Hub);
    return hero;
}

}  // namespace hunt
