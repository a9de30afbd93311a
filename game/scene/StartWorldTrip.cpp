/*
 * Sends the hero on one trip to a chosen world after the game's start signal. Travel makes sure
 * there is a task and uses the hub's teleport; if a species was asked for, MeetTheMonster then
 * polls until the location is ready and moves the hero next to it.
 */
#include "game/scene/StartWorldTrip.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/events/GameManagerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/tasks/TeleportToLevel.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"

namespace hunt {

void StartWorldTrip::OnEnable() {
    // The flag is set before the routine starts, so a repeated signal, or one after re-enabling,
    // does not begin a second trip.
    subscriptions_.Add(GameManagerEvents::LevelStartAction, [this] {
        if (started_) return;
        started_ = true;
        StartRoutine(Travel());
    });
}

void StartWorldTrip::OnDisable() { subscriptions_.Clear(); }

Routine StartWorldTrip::Travel() {
    co_await WaitSeconds(kDelay);
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) co_return;
    PlayerWorld& record = playerStorageSO->ConcretePlayerData->PlayerWorld;
    if (record.PlayerTasksCount() == 0) {
        record.AddPlayerTask(world, InterestType::Cart, besideMonster.value_or(MonsterType::Wolf));
    }
    if (TeleportToLevel* station = teleport.get()) station->UseTeleport();
    if (besideMonster) StartRoutine(MeetTheMonster());
}

Routine StartWorldTrip::MeetTheMonster() {
    // The change screen runs first; the location is built behind it.
    while (true) {
        // Waiting comes first in the loop so that each `continue` below costs a frame instead of
        // spinning.
        co_await NextFrame();
        LocationController* controller = locations.get();
        if (controller == nullptr) co_return;
        Level* level = controller->CurrencyLevel.get();
        PlayerController* hero = controller->dependencyContainerSO != nullptr
                                     ? controller->dependencyContainerSO->PlayerController.get()
                                     : nullptr;
        if (level == nullptr || hero == nullptr || !controller->IsLocationLoaded || hero->CurrencyWorld != world) {
            continue;
        }
        GameObject* monster = level->CurrencyMonster.get();
        if (monster == nullptr) co_return;
        level->OnUpdatedSteps(1.0f);
        // On the side of the monster that faces the arrival point, so the hero stands on open ground.
        const Vector3 at = monster->transform().position();
        Vector3 away = level->HeroSpawnPoint() - at;
        away.y = 0.0f;
        // Directly on the arrival point there is no direction to normalise, so -Z stands in.
        // Otherwise, a monster at x = 10 with arrival at 0 puts the hero at x = 4.
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vector3(0.0f, 0.0f, -1.0f);
        hero->ChangePlayerPostion(at + away * kBesideMonster, 0.1f, world);
        co_return;
    }
}

}  // namespace hunt
