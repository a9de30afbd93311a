/*
 * Follows a step from construction to completion: it enters the live list when built, subscribes
 * while enabled, joins the controller at level start and re-tests its need on each inventory
 * update. Completion comes from outside through SetCompleted. The live list exists so that
 * IsTickAllowed can recognise an untyped owner pointer before using it.
 */
#include "game/tutorial/TutorialTarget.h"

#include <algorithm>
#include <typeinfo>

#include "game/events/GameManagerEvents.h"
#include "game/events/InventoryListEvents.h"
#include "game/events/TutorialControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"

namespace hunt {

std::vector<const TutorialTarget*>& TutorialTarget::Live() {
    // A static inside the function is built on first use, so the list exists before the first
    // constructor adds to it.
    static std::vector<const TutorialTarget*> live;
    return live;
}

TutorialTarget::TutorialTarget() { Live().push_back(this); }

TutorialTarget::~TutorialTarget() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TutorialTarget::OnEnable() {
    subscriptions_.Add(GameManagerEvents::LevelStartAction, [this] { Prepare(); });
    subscriptions_.Add(InventoryListEvents::UpdatePlayerInventoryAction, [this] { InventoryUpdated(); });
}

void TutorialTarget::OnDisable() { subscriptions_.Clear(); }

void TutorialTarget::Prepare() {
    if (dependencyContainerSO != nullptr) {
        if (TutorialController* controller = dependencyContainerSO->TutorialController.get()) {
            controller->AddTarget(this);
        }
    }
    // Raised after joining, so listeners already find this target in the controller's list.
    TutorialControllerEvents::TutorialTargetCompletedAction.Raise();
}

void TutorialTarget::SetCompleted(bool _completed) {
    IsCompleted = _completed;
    TutorialControllerEvents::TutorialTargetCompletedAction.Raise();
}

int TutorialTarget::HeldCount(hunt::ResourceType type) const {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return 0;
    return playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCount(type);
}

void TutorialTarget::InventoryUpdated() {
    const bool can = HeldCount(NeedResources.ResourceType) >= NeedResources.NeedCount;
    // The event goes out before the field is written, so a listener must use the argument, not
    // CanCompleted. With a need of 3, going from 2 to 3 raises true once, and going on to 4 raises
    // nothing here.
    if (can != CanCompleted) ChangedCanCompletedAction.Raise(can);
    CanCompleted = can;
    OnUpdateAction.Raise();
}

bool TutorialTarget::IsTickAllowed(const void* owner, const DependencyContainer* dependencies) {
    const auto& live = Live();
    const auto found = std::find(live.begin(), live.end(), static_cast<const TutorialTarget*>(owner));
    // Identity only: `owner` is dereferenced once it is known to be a live target.
    if (found == live.end()) return true;
    const TutorialTarget& target = **found;
    // typeid compares the exact dynamic class, so a subclass such as a buyer's target passes
    // whatever the arrow points at.
    if (typeid(target) != typeid(TutorialTarget)) return true;
    const TutorialArrow* arrow = dependencies != nullptr ? dependencies->TutorialArrow.get() : nullptr;
    // Without a registered arrow, plain targets are refused.
    return arrow != nullptr && arrow->TutorialTarget.get() == &target;
}

}  // namespace hunt
