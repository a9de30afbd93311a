/*
 * Redraws the accepted list from the player's record: UpdateData empties the cards, then gives
 * each task the first free one, so record order becomes card order.
 */
#include "game/tasks/SelectedTasks.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerStorage.h"
#include "game/player/PlayerWorld.h"
#include "game/tasks/SelectedTaskCard.h"

namespace hunt {

void SelectedTasks::OnEnable() {
    subscriptions_.Add(PlayerWorld::AddedPlayerTaskAction, [this] { UpdateData(); });
}

void SelectedTasks::OnDisable() { subscriptions_.Clear(); }

void SelectedTasks::UpdateData() {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    const PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    // Emptying clears IsBusy, which the search below relies on; otherwise a second refresh would
    // find the cards still taken.
    for (const Ref<SelectedTaskCard>& card : cards) {
        if (card) card->SetEmpty();
    }
    for (const auto& task : world.PlayerTasks) {
        auto free =
            std::find_if(cards.begin(), cards.end(), [](const Ref<SelectedTaskCard>& c) { return c && !c->IsBusy; });
        if (free == cards.end()) break;
        (*free)->Config(*task);
    }
    // Counted from the record, so the number is right even with no cards.
    const int count = world.PlayerTasksCount();
    if (countTaskText) countTaskText->text = std::to_string(count);
    if (notifyContainer) notifyContainer->SetActive(count > 0);
}

}  // namespace hunt
