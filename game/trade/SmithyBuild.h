// The smithy's construction site: standing still in its pay zone pays coins into the building in
// chunks (each chunk shown as coins flying from the hero into the site) until the price is
// collected; then the finished smithy is shown instead of the site. The collected coins live in
// the player record (SmithyData), so the progress survives restarts.
//
// Lifecycle: a scene component on a node that stays active whether or not the site is shown
// (the builder puts it beside the site, not on it), because it is what switches the site and the
// building. Listens while enabled to PlayerLoadedAction, the tutorial's two channels, the
// inventory tick (until the smithy is bought) and its zone; all removed when disabled. Nothing
// happens before the player is loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace hunt {

class BarEventZone;
class DependencyContainer;
class GameStorage;
class GameObject;
class PlayerStorage;
class SmithyData;
class Text;
class Transform;
class TutorialTarget;

class SmithyBuild : public Component {
public:
    /// Seconds the price label takes to count to a new value.
    static constexpr float kPriceTweenDuration = 0.2f;
    /// Seconds between two payment chunks.
    static constexpr float kChunkPause = 0.1f;
    /// Seconds a flying coin waits at its landing point, and between two coins of one chunk.
    static constexpr float kCoinLandingDelay = 0.1f;
    static constexpr float kCoinInterval = 0.01f;

    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The warning colour of the "NO COINS" notice; null: the default colour.
    GameStorage* gameStorageSO = nullptr;
    /// The building's price in coins, > 0.
    int price = 150;
    /// The pay zone.
    Ref<BarEventZone> eventZone;
    /// The finished smithy, shown once bought.
    Ref<GameObject> buildContainer;
    /// The construction site with the pay zone and the price label; also where the coins fly.
    Ref<GameObject> buyZoneContainer;
    /// Shows the price still to pay as "x{0}".
    Ref<Text> priceBuildText;
    /// The tutorial's step of building the smithy; none: the site is always on offer.
    Ref<TutorialTarget> tutorialTarget;

    /// The number the label shows (counts towards the remaining price).
    int savePrice = 0;
    /// Scratch of the running payment step: coins held, price still to pay, the chunk.
    int playerCoins = 0;
    int lastCoins = 0;
    int payCoins = 0;

    /// The stored record, or null before the player is loaded.
    SmithyData* buildData() const;

    void LoadBuild();
    void SetPrice(int _price);
    void CheckBuildVisible();
    /// The zone fired: (re)starts the payment routine.
    void BuyBuild();
    /// Not bought, coins held, and the stick at rest.
    bool CanDrop() const;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SmithyBuild"; }

private:
    Routine DropScenario();
    Routine VisualDropCoins(int _count);
    void ListenInventory(bool listen);

    bool loaded_ = false;
    RoutineHandle payment_;
    Tween priceTween_;
    Subscriptions subscriptions_{this};
    // Apart from the rest: a bought smithy stops hearing the inventory tick while still enabled.
    Subscriptions inventoryTick_{this};
};

}  // namespace hunt
