/*
 * Publishes the hub in the registry on waking, if one is set.
 */
#include "game/world/Hub.h"

#include "game/frame/DependencyContainer.h"

namespace hunt {

void Hub::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->Hub = this;
}

}  // namespace hunt
