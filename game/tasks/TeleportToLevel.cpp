/*
 * Moves the hero from the hub to the location of the current task. The loaded and task-changed
 * channels refresh the zone's visibility, and an interaction with the zone starts a use.
 * UseTeleport checks the bag at once and records the progress, then hands over to the WorkTeleport
 * routine, which waits behind the change screen, loads the level and slides the hero in. Both work
 * on the player's record, and each looks it up and checks it for itself.
 */
#include "game/tasks/TeleportToLevel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/events/BoardEvents.h"
#include "game/events/GameManagerEvents.h"
#include "game/events/HitPointControllerEvents.h"
#include "game/events/UIControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/hero/HeroBag.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt {

void TeleportToLevel::OnEnable() {
    subscriptions_.Add(GameManagerEvents::PlayerLoadedAction, [this] { CheckEventZone(); });
    subscriptions_.Add(BoardEvents::PlayerTaskChangedAction, [this] { CheckEventZone(); });
    // The zone has to be assigned before the component is enabled: one set later gets no
    // subscription until the next enable.
    if (BarEventZone* zone = eventZone.get()) subscriptions_.Add(zone->OnInteractedAction, [this] { UseTeleport(); });
}

// OnEnable adds its handlers anew, so without this clear a re-enabled teleport would answer the
// same signal twice.
void TeleportToLevel::OnDisable() { subscriptions_.Clear(); }

void TeleportToLevel::CheckEventZone() {
    // Without a loaded record the zone and the tutorial step keep the state they have.
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return;
    const PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    if (BarEventZone* zone = eventZone.get()) zone->gameObject().SetActive(world.PlayerTasksCount() > 0);
    if (TutorialTarget* target = tutorialTarget.get()) target->SetCompleted(world.IsUsedTeleportToWitches);
}

void TeleportToLevel::UseTeleport() {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData || gameStorageSO == nullptr) return;
    PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    PlayerController* hero = dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    const HeroBag* bag = hero != nullptr ? hero->HeroBag.get() : nullptr;
    const int tasks = world.PlayerTasksCount();
    const int carried = bag != nullptr ? bag->GetResourceInBag() : 0;
    const int bagSize = gameStorageSO->GameParameters().Balance.GetCurrencyProprtyValue(PlayerPropertyType::BagSize);
    // The bag needs one free place per held task, and a missing hero or bag counts as carrying
    // nothing. With 2 tasks, 3 heads carried and a bag of 5, the sum of 5 passes; a fourth head
    // makes it 6 and leads to the warning.
    if (tasks + carried <= bagSize) {
        world.CheckAvialableTasks(bagSize);
        if (BoardEvents::UpdateBoardAction.HasListeners()) BoardEvents::UpdateBoardAction.Raise();
        if (TutorialTarget* target = tutorialTarget.get()) target->SetCompleted(true);
        world.SetCompletedTeleportTask();
        StartRoutine(WorkTeleport());
        return;
    }
    HitPointControllerEvents::PlayHitPointStringAction.Raise(
        transform().position() + Vector3(0.0f, kWarningHeight, 0.0f), "SELL HEADS",
        gameStorageSO->GameParameters().ColorWarrning, Sprite{}, 1.0f);
}

Routine TeleportToLevel::WorkTeleport() {
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    co_await WaitSeconds(kBuildDelay);
    // The fields and the record are checked again after the wait, as they may have changed while
    // the routine was suspended.
    if (dependencyContainerSO == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData)
        co_return;
    LocationController* controller = dependencyContainerSO->LocationController.get();
    std::shared_ptr<CurrencyTaskData> task = playerStorageSO->ConcretePlayerData->PlayerWorld.GetCurrencyTaskData();
    if (controller == nullptr || !task) co_return;
    Level* level = nullptr;
    controller->LoadLevel(task->WorldType, level);
    currencyLevel = level;
    if (level == nullptr) co_return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    if (hero == nullptr) co_return;
    InterestPoint* point = level->CurrrencyInterestPoint.get();
    // The arrow is set only while the location's step traces are still to be found; otherwise its
    // target is left alone here.
    if (point != nullptr && point->StepTraces && !point->StepTraces->IsCompletedFinding) {
        if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get()) arrow->SetArrowTarget(&point->transform());
    }
    hero->ChangePlayerPostion(level->HeroSpawnPoint(), kArrivalSpeed, level->WorldType);
}

}  // namespace hunt
