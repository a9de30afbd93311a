// A buyer in the hub: standing still in its zone sells the hero's heads of the kinds it takes,
// one after the other, each at the average value stored with that kind, paid in full as five coin
// pick-ups that burst onto the ground around the buyer (from there the pick-ups and the hero's resource stack
// take over). Selling stops once the hero moves or holds none of those heads.
//
// Lifecycle: a component on the buyer's station (BuyerBuilder makes it). While enabled it listens
// to its zone, GameManager::PlayerLoadedAction and TutorialController::TutorialTargetChangedAction.
// The zone is shown once the player is loaded. A trade is a routine; a new firing of the zone
// restarts it. Missing pieces are tolerated: no record means nothing to sell, no joystick counts
// as a resting stick, no EmptyObjectsPool drops the coins in place without their flight.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/ResourceType.h"

namespace hunt {

class BarEventZone;
class TutorialTarget;
class DependencyContainer;
class GameStorage;
class PlayerInventory;
class PlayerStorage;
class ResourcesStorage;

class Buyer : public Component {
public:
    /// Coins one sold head is paid in.
    static constexpr int kCountCoins = 5;
    /// Seconds the head flies before the coins burst out.
    static constexpr float kHeadFlightWait = 0.3f;
    /// Seconds after a coin burst before the next head.
    static constexpr float kNextHeadWait = 0.15f;

    /// Gives the hero, the joystick, the tutorial and the EmptyObjectsPool.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Gives the inventory and the world progress.
    PlayerStorage* playerStorageSO = nullptr;
    /// Gives BagIcon for the markers.
    const ResourcesStorage* resourcesStorageSO = nullptr;
    /// Gives GameParameters::ColorWarrning for the markers.
    const GameStorage* gameStorageSO = nullptr;
    /// Metres from the buyer to the centre of the coins' landing area; y is ignored.
    Vector3 centerDropOffset{0.0f};
    /// Metres, >= 0: radius of the coins' landing area.
    float radiusDrop = 2.0f;
    /// Kinds of heads this buyer takes.
    std::vector<ResourceType> resourceTypesBuy;
    Ref<BarEventZone> eventZone;
    /// The tutorial's step of selling heads (shared by the hub's buyers); none: the zone is
    /// never held back by the tutorial.
    Ref<TutorialTarget> tutorialTarget;

    /// Starts a trade afresh.
    void Trade();
    void PlayerLoaded();
    /// The zone is shown once the selling step is done or while it is the tutorial's current step.
    void TutorialTargetChanged();
    bool IsTrading() const { return IsRoutineRunning(tradeRoutine_); }
    /// Coins on pick-up `index` (0-based) of `pickUps` paying `price`: an even split with the
    /// remainder on the first ones, so the pick-ups add up to the whole price.
    static int CoinReward(int price, int pickUps, int index);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Buyer"; }

private:
    Routine TradeProcess();
    PlayerInventory* Inventory() const;
    int HeldCount() const;
    bool JoystickAtRest() const;
    Vector3 HeroPosition() const;
    void DropCoin(int reward);

    RoutineHandle tradeRoutine_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
