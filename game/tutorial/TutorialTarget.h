// One step of the hub tutorial, placed on the station it belongs to (board, teleport, buyer,
// construction site, upgrade). The station completes it when the player does the thing, and
// restores it from the player record after every load; the tutorial keeps no progress of its own.
// `CanCompleted` says whether the player holds what the step needs: the pointers show only then.
//
// Lifecycle: a component on the station. While enabled it hears the level start (joins the
// tutorial's list) and the HUD's inventory tick (re-tests what the player holds); both are left
// when it is disabled. Every live target is known to the tick's gate (IsTickAllowed).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/signal/Subscriptions.h"
#include "game/tutorial/NeedResource.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;

class TutorialTarget : public Component {
public:
    TutorialTarget();
    ~TutorialTarget() override;

    /// Registry: the controller and the tutorial arrow.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The player record, for the inventory test.
    PlayerStorage* playerStorageSO = nullptr;
    /// Lower comes first; equal priorities keep the order in which they joined.
    int Priority = 0;
    bool IsCompleted = false;
    bool CanCompleted = false;
    /// Authored flags nothing reads yet.
    bool ShowPathFindResources = false;
    bool IsViewedTarget = false;
    /// Show the marker over the target as well as the arrow by the hero.
    bool UseAdditionalArrow = false;
    /// Counts towards TutorialController::IsTutorialCompleted.
    bool Necessary = true;
    /// Metres from the target's position where both pointers aim.
    Vector3 AdditionalArrowOffset{0.0f};
    NeedResource NeedResources;

    /// Raised by the base inventory test when CanCompleted changes.
    Event<bool> ChangedCanCompletedAction;
    /// Raised after every base inventory test.
    Event<> OnUpdateAction;

    /// Joins the controller's list and tells the tutorial a target changed.
    void Prepare();
    /// Raises TutorialController::TutorialTargetCompletedAction on every call, even when the flag
    /// does not change: the arrow re-evaluates the current step each time.
    void SetCompleted(bool _completed);
    virtual void InventoryUpdated();
    void SetIsViewedTarget(bool value) { IsViewedTarget = value; }
    void SetUseAdditionalArrow(bool value) { UseAdditionalArrow = value; }

    /// The HUD's inventory tick asks this for each subscriber's owner: false only for a plain
    /// target (not a subclass) that is not the tutorial arrow's current target.
    static bool IsTickAllowed(const void* owner, const DependencyContainer* dependencies);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TutorialTarget"; }

protected:
    /// The player's count of `type`, 0 before the record is loaded.
    int HeldCount(hunt::ResourceType type) const;

private:
    static std::vector<const TutorialTarget*>& Live();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
