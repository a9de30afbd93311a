/*
 * Fills one small card from a task and fades it through its canvas group. Config and SetEmpty both
 * go through ShowCard, which keeps the current fade in tweenShowTask, so the latest call decides
 * the final alpha. IsBusy is what SelectedTasks reads to find a free card.
 */
#include "game/tasks/SelectedTaskCard.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/player/TaskData.h"
#include "game/tasks/TaskPrice.h"

namespace hunt {

void SelectedTaskCard::Awake() {
    if (containerTask) containerTask->SetActive(false);
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void SelectedTaskCard::Config(const TaskData& _taskData) {
    IsBusy = true;
    // Without storage or a roster entry this stays null, and the icon, name and difficulty are
    // blanked so nothing from an earlier task remains.
    const MonsterSet* set =
        enemiesStorageSO != nullptr ? enemiesStorageSO->GetMonsterSet(_taskData.MonsterType) : nullptr;
    if (monsterIcon) monsterIcon->sprite = set != nullptr ? set->Icon : Sprite{};
    if (monsterNameText) monsterNameText->text = set != nullptr ? set->MonsterName : std::string();
    if (priceText)
        priceText->text =
            std::to_string(TaskPrice::NextHeadPrice(playerStorageSO, gameStorageSO, _taskData.MonsterType));
    if (difficultyText) {
        difficultyText->text = set != nullptr ? ToString(set->MonsterDifficultyLevel) : "";
        if (set != nullptr && enemiesStorageSO != nullptr) {
            difficultyText->color = enemiesStorageSO->GetDifficultyColor(set->MonsterDifficultyLevel);
        }
    }
    if (containerTask) containerTask->SetActive(true);
    ShowCard(true, {});
}

void SelectedTaskCard::SetEmpty() {
    if (containerTask) containerTask->SetActive(false);
    ShowCard(false, {});
    IsBusy = false;
}

void SelectedTaskCard::ShowCard(bool _show, std::function<void()> _callback) {
    // The old fade stops first: a list refresh empties and refills a card in one pass, and two
    // fades would pull alpha both ways.
    tweenShowTask.Kill();
    // With nothing to fade, the callback runs before ShowCard returns.
    if (!canvasGroup) {
        if (_callback) _callback();
        return;
    }
    tweenShowTask = DOFade(*canvasGroup, _show ? 1.0f : 0.0f, kFadeSeconds)
                        .SetEase(Ease::Linear)
                        .OnComplete([callback = std::move(_callback)] {
                            if (callback) callback();
                        });
}

}  // namespace hunt
