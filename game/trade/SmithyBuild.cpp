/*
 * Runs the payment loop of the smithy site and keeps the scene in step with the stored record. The
 * zone starts DropScenario, which moves coins from the inventory into the record, waits for the
 * coin visuals and then calls LoadBuild to refresh the label, the tutorial step and the shown
 * objects. LoadBuild is also the first load: until it has run, buildData returns null, and
 * visibility checks and payments end at once.
 */
#include "game/trade/SmithyBuild.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/events/InventoryListEvents.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcePoolController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/BarEventZone.h"

namespace hunt {

SmithyData* SmithyBuild::buildData() const {
    if (!loaded_ || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return nullptr;
    // Read through the storage every time: the loading screen replaces the record.
    return &playerStorageSO->ConcretePlayerData->PlayerBuildings.SmithyData;
}

void SmithyBuild::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { LoadBuild(); });
    subscriptions_.Add(TutorialController::TutorialTargetChangedAction, [this] { CheckBuildVisible(); });
    subscriptions_.Add(TutorialController::TutorialTargetCompletedAction, [this] { CheckBuildVisible(); });
    // Starts listening even if the smithy is already bought, because the record may not be loaded
    // yet; CheckBuildVisible drops the tick once the step proves done.
    ListenInventory(true);
    if (BarEventZone* zone = eventZone.get()) subscriptions_.Add(zone->OnInteractedAction, [this] { BuyBuild(); });
}

void SmithyBuild::OnDisable() {
    subscriptions_.Clear();
    ListenInventory(false);
    priceTween_.Kill();
}

// The empty test keeps a repeated call with true from adding a second handler.
void SmithyBuild::ListenInventory(bool listen) {
    if (!listen) {
        inventoryTick_.Clear();
    } else if (inventoryTick_.empty()) {
        inventoryTick_.Add(InventoryListEvents::UpdatePlayerInventoryAction, [this] { CheckBuildVisible(); });
    }
}

void SmithyBuild::LoadBuild() {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return;
    // Must be set before the next line: buildData returns null while this is false, and its result
    // is dereferenced there.
    loaded_ = true;
    // With a price of 150 and 40 coins collected, the label counts to 110.
    SetPrice(price - buildData()->CollectedCoins);
    // Goes before CheckBuildVisible, which reads the step's IsCompleted to decide whether to stop
    // the inventory tick.
    if (TutorialTarget* target = tutorialTarget.get()) target->SetCompleted(buildData()->IsBuyed);
    CheckBuildVisible();
}

void SmithyBuild::SetPrice(int _price) {
    priceTween_.Kill();
    // Starts from savePrice, the number last shown, so a count cut short by a new payment goes on
    // from where the label stood. The cast below drops the fraction: 110.7 shows as x110.
    priceTween_ = Tweens::Value<float>(static_cast<float>(savePrice), static_cast<float>(_price), kPriceTweenDuration,
                                       [this](const float& value) {
                                           savePrice = static_cast<int>(value);
                                           if (Text* label = priceBuildText.get())
                                               label->text = "x" + std::to_string(savePrice);
                                       })
                      .SetEase(Ease::Linear)
                      .SetLink(*this);
}

void SmithyBuild::CheckBuildVisible() {
    const SmithyData* data = buildData();
    if (data == nullptr) return;
    // The site waits for its tutorial step; while no tutorial runs it is always on offer.
    const TutorialTarget* target = tutorialTarget.get();
    const TutorialController* tutorial =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    const bool onOffer = target == nullptr || tutorial == nullptr || tutorial->GetTutorialTarget() == target;
    // Depends on the purchase alone, so a bought smithy stays visible whichever tutorial step is
    // current.
    if (GameObject* built = buildContainer.get()) built->SetActive(data->IsBuyed);
    if (GameObject* site = buyZoneContainer.get()) site->SetActive(!data->IsBuyed && onOffer);
    if (BarEventZone* zone = eventZone.get()) zone->gameObject().SetActive(!data->IsBuyed && onOffer);
    // The building step is done: the inventory tick has nothing more to tell us.
    if (target != nullptr ? target->IsCompleted : data->IsBuyed) ListenInventory(false);
}

void SmithyBuild::BuyBuild() {
    const SmithyData* data = buildData();
    if (data != nullptr && !data->IsBuyed && playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData &&
        playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin) <= 0) {
        // Standing in the ring with an empty purse pays nothing; say so instead of staying silent.
        const Color warning =
            gameStorageSO != nullptr ? gameStorageSO->GameParameters().ColorWarrning : GameParameters{}.ColorWarrning;
        StationNoticeEvents::ShowNoticeAction.Raise(std::string("NO COINS"), warning, Sprite{"coin"});
    }
    // A new interaction replaces the running routine, so two loops do not pay side by side. Coins
    // of a chunk cut off in flight are not lost, because DropScenario books them before its first
    // wait.
    StopRoutine(payment_);
    payment_ = StartRoutine(DropScenario());
}

bool SmithyBuild::CanDrop() const {
    const SmithyData* data = buildData();
    if (data == nullptr || data->IsBuyed) return false;
    // The storage and its record need no null test here: buildData has already returned null if
    // either is absent.
    if (playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin) <= 0) return false;
    const Joystick* stick = dependencyContainerSO != nullptr ? dependencyContainerSO->CurrencyJoystick.get() : nullptr;
    // Without a joystick the hero counts as standing still.
    if (stick == nullptr) return true;
    const Vector2 direction = stick->Direction();
    // Compares the squared length, so 1e-10 stands for a deflection below 0.00001, and no square
    // root is needed.
    return glm::dot(direction, direction) < 1e-10f;
}

Routine SmithyBuild::DropScenario() {
    // Tested again before each chunk, so moving the stick, emptying the purse or completing the
    // purchase ends the loop, though a chunk already begun is played out.
    while (CanDrop()) {
        SmithyData& data = *buildData();
        PlayerInventory& inventory = playerStorageSO->ConcretePlayerData->PlayerInventory;
        playerCoins = inventory.GetResourceCount(ResourceType::Coin);
        // A price of 150 with 100 collected leaves 50; with 30 coins in the purse, GetDropCount
        // below receives min(30, 50) = 30.
        lastCoins = price - data.CollectedCoins;
        // Covers a price that was fully booked by an earlier routine which was replaced before it
        // marked the building bought.
        if (lastCoins <= 0) {
            data.SetBuyed(true);
        } else {
            // The chunk is not capped by what is left to pay: the last one may overpay.
            const int chunk = DependencyContainer::GetDropCount(std::min(playerCoins, lastCoins));
            // If the chunk is larger than the purse, say 10 against 7 coins, 7 are paid, so the
            // inventory is not asked for more than it holds.
            payCoins = playerCoins >= chunk ? chunk : playerCoins;
            // Booked and taken in one step: a save point during the flights below must never
            // find the coins both in the purse and in the building (or in neither).
            data.AddCollectedCoins(payCoins);
            inventory.DropResource(ResourceType::Coin, payCoins);
            // Returns when the last coin has been launched, so the building does not change over
            // before the whole chunk is on its way.
            co_await VisualDropCoins(payCoins);
            if (data.CollectedCoins >= price) data.SetBuyed(true);
        }
        // Follows SetBuyed because it copies IsBuyed into the tutorial step and into what is
        // shown.
        LoadBuild();
        co_await WaitSeconds(kChunkPause);
    }
}

Routine SmithyBuild::VisualDropCoins(int _count) {
    const PlayerController* hero =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    // Read once per chunk, so its coins all leave from the same point even if the hero walks on
    // meanwhile.
    const Vector3 start = hero != nullptr ? hero->transform().position() : transform().position();
    Transform* target = buyZoneContainer ? &buyZoneContainer->transform() : &transform();
    for (int i = 0; i < _count; ++i) {
        ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(start, target, ResourceType::Coin, nullptr, true,
                                                                     kCoinLandingDelay);
        // Waits between coins but not after the last: 5 coins take 4 pauses, 0.04 seconds, and a
        // single coin takes none.
        if (i + 1 < _count) co_await WaitSeconds(kCoinInterval);
    }
}

}  // namespace hunt
