/*
 * Sells the hero's heads one at a time and bursts the payment onto the ground as coins. An
 * interaction with the zone starts TradeProcess, a routine that takes a head out of the inventory,
 * sends it flying to the buyer, waits, and pays its price through CoinReward and DropCoin, until
 * the heads run out or the stick moves. A trade that sold something marks the selling step as done
 * in the tutorial and the player's progress. Separately, the loaded and tutorial channels decide
 * through TutorialTargetChanged whether the zone is shown.
 */
#include "game/trade/Buyer.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/ui/Joystick.h"
#include "game/enemies/HitPointController.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/frame/ResourcesStorage.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/CoinDrop.h"
#include "game/resources/EmptyObjectsPool.h"
#include "game/resources/PickUpsPoolController.h"
#include "game/resources/ResourcePoolController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/BarEventZone.h"

namespace hunt {

namespace {

Color WarningColor(const GameStorage* storage) {
    return storage != nullptr ? storage->GameParameters().ColorWarrning : GameParameters{}.ColorWarrning;
}

Sprite BagIcon(const ResourcesStorage* storage) { return storage != nullptr ? storage->BagIcon : Sprite{}; }

}  // namespace

void Buyer::OnEnable() {
    if (BarEventZone* zone = eventZone.get()) subscriptions_.Add(zone->OnInteractedAction, [this] { Trade(); });
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerLoaded(); });
    subscriptions_.Add(TutorialController::TutorialTargetChangedAction, [this] { TutorialTargetChanged(); });
}

void Buyer::OnDisable() { subscriptions_.Clear(); }

void Buyer::Trade() {
    // The running trade is stopped first, since two loops at once would both take heads from the
    // same inventory.
    StopRoutine(tradeRoutine_);
    tradeRoutine_ = StartRoutine(TradeProcess());
}

// Completion is restored before the visibility check at the end, because that check reads it.
void Buyer::PlayerLoaded() {
    TutorialTarget* target = tutorialTarget.get();
    if (target != nullptr && playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        // A player who has sold once before has this step done.
        target->SetCompleted(playerStorageSO->ConcretePlayerData->PlayerWorld.IsCompletedSellResources);
    }
    // The tutorial announces its current step only from the level start on; until then (and
    // with no tutorial at all) the zone follows the step as it stands.
    TutorialTargetChanged();
}

void Buyer::TutorialTargetChanged() {
    BarEventZone* zone = eventZone.get();
    if (zone == nullptr) return;
    const TutorialTarget* target = tutorialTarget.get();
    const TutorialController* tutorial =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    // If either piece is missing the zone is shown. With both present, an unfinished step hides it
    // unless the tutorial points at this very target.
    const bool show =
        target == nullptr || tutorial == nullptr || target->IsCompleted || tutorial->GetTutorialTarget() == target;
    zone->gameObject().SetActive(show);
}

PlayerInventory* Buyer::Inventory() const {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return nullptr;
    return &playerStorageSO->ConcretePlayerData->PlayerInventory;
}

// No record counts as zero heads, which keeps TradeProcess out of its loop and so from
// dereferencing a null Inventory().
int Buyer::HeldCount() const {
    const PlayerInventory* inventory = Inventory();
    return inventory != nullptr ? inventory->GetResourceCountByTypes(resourceTypesBuy) : 0;
}

bool Buyer::JoystickAtRest() const {
    const Joystick* stick = dependencyContainerSO != nullptr ? dependencyContainerSO->CurrencyJoystick.get() : nullptr;
    return stick == nullptr || IsZero(stick->Direction());
}

Vector3 Buyer::HeroPosition() const {
    const PlayerController* hero =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    return hero != nullptr ? hero->transform().position() : transform().position();
}

Routine Buyer::TradeProcess() {
    const int countCoins = kCountCoins;
    const Color warning = WarningColor(gameStorageSO);
    const Sprite bagIcon = BagIcon(resourcesStorageSO);
    // This branch does not leave the routine: with no heads the loop below is skipped, dropped
    // stays 0 and the routine ends at that check.
    if (HeldCount() == 0) {
        HitPointController::PlayHitPointStringAction.Raise(transform().position() + Vector3(0.0f, 1.0f, 0.0f),
                                                           std::string("BAG EMPTY"), warning, bagIcon, 1.3f);
        // The marker is over the stall, small at the hub's zoom: the banner says it where the player looks.
        StationNoticeEvents::ShowNoticeAction.Raise(std::string("BAG EMPTY"), warning, bagIcon);
    }
    int dropped = 0;
    // Both conditions are tested only between heads, so moving the stick during a wait does not
    // hold back the coins for the head already taken.
    while (HeldCount() > 0 && JoystickAtRest()) {
        // The inventory is fetched afresh on every head: the wait below may outlive any pointer.
        PlayerInventory& inventory = *Inventory();
        // HeldCount() above zero has to mean that a matching entry exists, since the result is
        // dereferenced directly.
        auto item = std::find_if(
            inventory.inventoryItems.begin(), inventory.inventoryItems.end(), [this](const InventoryItem& i) {
                return i.Count > 0 && std::find(resourceTypesBuy.begin(), resourceTypesBuy.end(), i.ResourceType) !=
                                          resourceTypesBuy.end();
            });
        const ResourceType type = item->ResourceType;
        // The average is a whole number: a total of 100 over 3 heads gives 33. A single remaining
        // head takes the whole total left, so rounding loses nothing.
        const int dropPrice = item->Count > 0 ? item->TotalPrice / item->Count : 0;
        item->AddPrice(-dropPrice);
        inventory.DropResource(type, 1);
        ++dropped;
        ResourcePoolController::PlayResourceMoveAction.Raise(HeroPosition() + Vector3(0.0f, 1.5f, 0.0f), &transform(),
                                                             type, std::function<void()>{}, true);
        // The flight is given an empty callback, so this wait alone times the coin burst.
        co_await WaitSeconds(kHeadFlightWait);
        // The whole price is paid: the remainder of an even split rides on the first pick-ups,
        // and a pick-up worth nothing is not dropped.
        for (int i = 0; i < countCoins; ++i) {
            const int reward = CoinReward(dropPrice, countCoins, i);
            if (reward > 0) DropCoin(reward);
        }
        co_await WaitSeconds(kNextHeadWait);
    }
    if (dropped == 0) co_return;
    // One marker sums up the whole trade: three heads sold show as -3.
    HitPointController::PlayHitPointAction.Raise(HeroPosition() + Vector3(0.0f, 1.5f, 0.0f), -dropped, warning, bagIcon,
                                                 1.5f);
    if (TutorialTarget* target = tutorialTarget.get()) target->SetCompleted(true);
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        playerStorageSO->ConcretePlayerData->PlayerWorld.SetCompletedSellResources();
    }
}

int Buyer::CoinReward(int price, int pickUps, int index) {
    if (price <= 0 || pickUps <= 0) return 0;
    // A price of 17 over 5 pick-ups is 3 each with 2 left over, giving 4, 4, 3, 3, 3; a price of 3
    // gives 1, 1, 1, 0, 0.
    return price / pickUps + (index < price % pickUps ? 1 : 0);
}

void Buyer::DropCoin(int reward) {
    const Vector3 self = transform().position();
    const Vector3 s = Random::InsideUnitSphere();
    // The sample's y is dropped and the landing height is 0, so the coins spread flat within
    // radiusDrop of the offset centre.
    const Vector3 landing(self.x + centerDropOffset.x + s.x * radiusDrop, 0.0f,
                          self.z + centerDropOffset.z + s.z * radiusDrop);
    const Vector3 rotation(0.0f, Random::Range(0.0f, 180.0f), 0.0f);

    CoinDrop::Fly(dependencyContainerSO, self + Vector3(0.0f, 1.0f, 0.0f), landing, rotation, reward, WorldType::Hub);
}

}  // namespace hunt
