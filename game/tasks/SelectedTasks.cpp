#include "game/tasks/SelectedTasks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerStorage.h"
#include "game/player/PlayerWorld.h"

namespace hunt {

void SelectedTasks::OnEnable() {
    addedTaskId_ = PlayerWorld::AddedPlayerTaskAction.Subscribe(this, [this] { UpdateData(); });
}

void SelectedTasks::OnDisable() { PlayerWorld::AddedPlayerTaskAction.Unsubscribe(this, addedTaskId_); }

void SelectedTasks::UpdateData() {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    const int count = playerStorageSO->ConcretePlayerData->PlayerWorld.PlayerTasksCount();
    if (countTaskText) countTaskText->text = std::to_string(count);
    if (notifyContainer) notifyContainer->SetActive(count > 0);
}

}  // namespace hunt
