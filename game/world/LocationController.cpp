/*
 * Swaps the current location for a new copy of a template. LoadLevel removes the old level, then
 * CreateNewLevel instantiates the template under the container and starts its preparation. The
 * loaded flag and the event come only from the completion callback, so a level handed back may
 * still be building.
 */
#include "game/world/LocationController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/frame/DependencyContainer.h"
#include "game/world/Level.h"
#include "game/world/LocationsStorage.h"

namespace hunt {

void LocationController::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->LocationController = this;
}

void LocationController::OnDestroy() {
    // Only its own entry is cleared, so a controller that registered later stays reachable.
    if (dependencyContainerSO != nullptr && dependencyContainerSO->LocationController.get() == this) {
        dependencyContainerSO->LocationController = nullptr;
    }
}

void LocationController::LoadLevel(WorldType _worldType, Level*& _level) {
    if (Level* previous = CurrencyLevel.get()) {
        // Gone from play at once (its end-of-frame removal follows), so nothing hears or sees it.
        previous->gameObject().SetActive(false);
        scene().Destroy(previous->gameObject());
        CurrencyLevel = nullptr;
    }
    CreateNewLevel(_worldType);
    _level = CurrencyLevel.get();
}

void LocationController::CreateNewLevel(WorldType _world) {
    IsLocationLoaded = false;
    const Template* source = locationsStorageSO != nullptr ? locationsStorageSO->GetLevelByType(_world) : nullptr;
    if (source == nullptr || !source->valid()) {
        // Without a valid template the loaded flag stays false and no event is raised.
        Debug::LogError(std::string("LocationController: no location template for ") +
                        EnumTraits<WorldType>::Name(_world));
        return;
    }
    GameObject& copy = source->Instantiate(scene(), container.get());
    CurrencyLevel = copy.GetComponent<Level>();
    Level* level = CurrencyLevel.get();
    HUNT_ASSERT(level != nullptr, "location templates carry a Level on their root");
    // Preparation may outlast this controller, so the callback goes through a Ref and does nothing
    // once it is gone.
    Ref<LocationController> self = this;
    level->PrepareLevel([self] {
        if (LocationController* controller = self.get()) {
            controller->IsLocationLoaded = true;
            OnLevelLoadedAction.Raise();
        }
    });
}

}  // namespace hunt
