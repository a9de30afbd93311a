#include "game/scene/StartWorldTrip.h"

#include "game/events/GameManagerEvents.h"
#include "game/player/PlayerStorage.h"
#include "game/tasks/TeleportToLevel.h"

namespace hunt {

void StartWorldTrip::OnEnable() {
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
    if (record.PlayerTasksCount() == 0) record.AddPlayerTask(world, InterestType::Cart, MonsterType::Wolf);
    if (TeleportToLevel* station = teleport.get()) station->UseTeleport();
}

}  // namespace hunt
