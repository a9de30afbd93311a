/*
 * Runs one board card from pinning to return: Config places it and wires its input, SetData fills
 * it, taps and buttons ask the Board to show or revert it, and Reserve puts it back under its
 * default parent. The object's active flag doubles as the busy state. Accepting moves the offer
 * into the player's record, raises the board's signal, and then reserves the card.
 */
#include "game/tasks/TaskView.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/GameStorage.h"
#include "game/player/PlayerStorage.h"
#include "game/tasks/Board.h"
#include "game/tasks/CustomGrid.h"
#include "game/tasks/TaskPrice.h"

namespace hunt {

namespace {

void SetVisible(const Ref<GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void TaskView::Awake() {
    if (!defaultParent) defaultParent = transform().parent();
    ShowedCard(false);
}

bool TaskView::IsBusy() const { return gameObject().activeSelf(); }

void TaskView::Config(Transform& parent, GridPoint* gridPoint, Board& board) {
    parentBoard = &board;
    parentGrid = gridPoint;
    gameObject().SetActive(true);
    transform().SetParent(&parent, false);
    transform().localPosition = Vector3(0.0f);
    transform().localRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    PrepareButtons();
    PrepareEventTrigger();
}

void TaskView::SetData(const MonsterSet* _monsterSet, std::shared_ptr<TaskData> _taskData) {
    monsterSet = _monsterSet;
    taskData = std::move(_taskData);
    // A null task stops here, so the texts and hands keep their previous state.
    if (!taskData) return;
    if (difficultyText && monsterSet != nullptr) {
        difficultyText->text = ToString(monsterSet->MonsterDifficultyLevel);
        if (enemiesStorageSO != nullptr)
            difficultyText->color = enemiesStorageSO->GetDifficultyColor(monsterSet->MonsterDifficultyLevel);
    }
    if (monsterNameText) monsterNameText->text = monsterSet != nullptr ? monsterSet->MonsterName : std::string();
    if (monsterPriceText) {
        monsterPriceText->text =
            std::to_string(TaskPrice::NextHeadPrice(playerStorageSO, gameStorageSO, taskData->MonsterType));
    }
    if (monsterIconImage) monsterIconImage->sprite = monsterSet != nullptr ? monsterSet->Icon : Sprite{};
    // This hand shows once its accept button has grown in.
    SetVisible(buttonAcceptHandContainer, taskData->IsTutorial);
    ShowMainTutorialHand(taskData->IsTutorial);
}

void TaskView::StopButtonTweens() {
    if (containerAccept) TweenManager::KillTarget(scene(), containerAccept.get());
    if (containerClose) TweenManager::KillTarget(scene(), containerClose.get());
}

void TaskView::ShowedCard(bool _show) {
    if (cardAnimator) cardAnimator->SetBool("Show", _show);
    // Running tweens end first, or a quick show and revert would leave a grow and a shrink
    // fighting over the same scale.
    StopButtonTweens();
    const float scale = _show ? 1.0f : 0.0f;
    if (containerAccept) DOScale(*containerAccept, scale, kButtonsSeconds).SetEase(Ease::Linear);
    if (containerClose) DOScale(*containerClose, scale, kButtonsSeconds).SetEase(Ease::Linear);
}

void TaskView::ShowMainTutorialHand(bool _show) { SetVisible(mainHandContainer, _show); }

void TaskView::PrepareButtons() {
    if (buttonClose) {
        // Config runs on each pinning, so old listeners go first; otherwise one press would act
        // once for every earlier pinning.
        buttonClose->onClick.RemoveAllListeners();
        buttonClose->onClick.AddListener([this] {
            if (!parentBoard) return;
            // The callback may run after this handler has returned, so it holds a Ref it can test
            // instead of a bare this.
            Ref<TaskView> self(this);
            parentBoard->RevertCard([self] {
                if (self && self->taskData && self->taskData->IsTutorial) self->ShowMainTutorialHand(true);
            });
        });
    }
    if (buttonAccept) {
        buttonAccept->onClick.RemoveAllListeners();
        buttonAccept->onClick.AddListener([this] { AcceptTask(); });
    }
}

void TaskView::PrepareEventTrigger() {
    if (!eventTrigger) return;
    eventTrigger->triggers.clear();
    eventTrigger->AddEntry(EventTriggerType::PointerClick, [this](const PointerEventData&) { OnCardTapped(); });
}

void TaskView::OnCardTapped() {
    if (!parentBoard) return;
    // With no card at the front this one comes forward; if this one is there it goes back; if
    // another is there the tap is ignored.
    if (parentBoard->ShowedTask() == nullptr) {
        parentBoard->ShowCard(*this);
        ShowMainTutorialHand(false);
    } else if (parentBoard->ShowedTask() == this) {
        parentBoard->RevertCard({});
        if (taskData && taskData->IsTutorial) ShowMainTutorialHand(true);
    }
}

void TaskView::AcceptTask() {
    if (!taskData || playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    // Keep what we need: Reserve() below and the listeners may let the card's data go.
    const std::shared_ptr<TaskData> task = taskData;
    Ref<Board> board = parentBoard;
    world.AddPlayerTask(task->WorldType, task->PointOfInterest,
                        monsterSet != nullptr ? monsterSet->Type() : task->MonsterType);
    // Shared pointers compare by address, so another offer with equal values stays. The signal
    // follows, so its listeners no longer see this offer.
    std::erase(world.AvialableTasks, task);
    Board::PlayerTaskChangedAction.Raise();
    // A listener may have reserved the card already, which leaves parentGrid null; Reserve below
    // can be repeated without harm.
    if (parentGrid != nullptr) parentGrid->SetBusy(false);
    Reserve();
    // With a limit of 3, the third acceptance closes the board; so does taking the last offer.
    if (board && (world.PlayerTasksCount() >= board->MaxTasksCount() || world.AvialableTasks.empty())) {
        board->ExitBoard();
    }
}

void TaskView::Reserve() {
    // Reserving a card that is not at the front leaves the board's shown task alone.
    if (parentBoard && parentBoard->ShowedTask() == this) parentBoard->SetShowedTask(nullptr);
    if (parentGrid != nullptr) parentGrid->SetBusy(false);
    parentGrid = nullptr;
    // Inactive makes IsBusy() false, so the pool can hand the card out again.
    gameObject().SetActive(false);
    if (cardAnimator) cardAnimator->SetBool("Show", false);
    if (defaultParent) transform().SetParent(defaultParent.get(), false);
    // Tweens on the card stop before its scale is set, or one still running would overwrite the
    // value.
    TweenManager::KillTarget(scene(), &transform());
    transform().localScale = Vector3(1.0f);
    StopButtonTweens();
    if (containerAccept) containerAccept->localScale = Vector3(0.0f);
    if (containerClose) containerClose->localScale = Vector3(0.0f);
}

}  // namespace hunt
