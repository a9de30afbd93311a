/*
 * Pins offered tasks as cards, brings one card at a time to the front, and hands camera and panels
 * over when the board opens or closes. Event channels drive it: a loaded record fills the grid,
 * the zone opens the board, and task, bag-size or tutorial changes decide whether that zone is
 * active. The front card, held in `showedTask_`, is the shared state: it blocks closing and hides
 * the close button. It stays set until the return tween completes, so a card still travelling back
 * counts as being at the front.
 */
#include "game/tasks/Board.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/camera/CineCameraController.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/Balance.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/tasks/BoardButtonClose.h"
#include "game/tasks/CustomGrid.h"
#include "game/tasks/TaskView.h"
#include "game/tasks/TaskViewPool.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/BarEventZone.h"

namespace hunt {

int Board::MaxTasksCount() const {
    // Without game storage the limit comes from a default-constructed Balance, so callers get a
    // number either way.
    return gameStorageSO != nullptr ? gameStorageSO->gameParameters.Balance.MaxTasksCount : Balance{}.MaxTasksCount;
}

void Board::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerLoaded(); });
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerTaskChanged(); });
    if (eventZone) subscriptions_.Add(eventZone->OnInteractedAction, [this] { ShowTasks(); });
    if (buttonClose) subscriptions_.Add(buttonClose->OnClickAction, [this] { ExitBoard(); });
    subscriptions_.Add(PlayerTaskChangedAction, [this] { PlayerTaskChanged(); });
    subscriptions_.Add(UpdateBoardAction, [this] { UpdateBoard(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType type) { UpgradedPlayerPrperty(type); });
    subscriptions_.Add(TutorialController::TutorialTargetChangedAction, [this] { PlayerTaskChanged(); });
}

void Board::OnDisable() { subscriptions_.Clear(); }

void Board::PlayerLoaded() {
    if (buttonClose) {
        buttonClose->Init();
        buttonClose->ShowButton(false);
    }
    // The pool is initialised before UpdateBoard, which takes its views from it.
    if (viewPool) viewPool->Init();
    UpdateBoard();
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        if (TutorialTarget* target = tutorialTarget.get()) {
            // Carries the saved state of the task step over to the tutorial target.
            target->SetCompleted(playerStorageSO->ConcretePlayerData->PlayerWorld.IsCompletedSelectTask);
        }
    }
}

void Board::UpdateBoard() {
    if (!viewPool || !grid) return;
    // Runs before the record check, so with no record the old cards are still taken back and none
    // replace them.
    viewPool->ReserveAll();
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    // A copy: pinning a card never changes the offers, but a stray listener might.
    const auto offers = playerStorageSO->ConcretePlayerData->PlayerWorld.AvialableTasks;
    for (const auto& task : offers) {
        // The point is marked busy below, so the next offer gets another one. With 5 offers and 3
        // usable free points, the first 3 offers are pinned; the last 2 get null and are skipped.
        GridPoint* point = grid->GetFreePoint(false);
        if (point == nullptr || !point->PointTransform) continue;
        point->SetBusy(true);
        TaskView& view = viewPool->GetFreeView();
        view.Config(*point->PointTransform, point, *this);
        view.SetData(enemiesStorageSO != nullptr ? enemiesStorageSO->GetMonsterSet(task->MonsterType) : nullptr, task);
    }
}

void Board::ShowTasks() {
    PlayerController* hero = dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    if (hero != nullptr && playerPoint) hero->ChangePlayerPostion(*playerPoint, kHeroMoveSeconds, WorldType::Hub, true);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    CineCameraController::ChangeCameraTargetAction.Raise(CameraType::Board, &transform(), FollowType::All);
    // The callback may run after the board is gone, so it holds a Ref and tests it instead of
    // capturing `this`.
    Ref<Board> self(this);
    CineCameraController::ChangeCameraAction.Raise(CameraType::Board, kCameraBlendSeconds, [self] {
        if (!self) return;
        if (self->buttonClose) self->buttonClose->ShowButton(true);
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::SelectTasks);
    });
}

void Board::ExitBoard() {
    // Also refuses during the 0.3 s a card takes to return, because RevertCard clears the front
    // card only at the end.
    if (ShowedTask() != nullptr) return;
    if (buttonClose) buttonClose->ShowButton(false);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    // Captures nothing from the board, so the game panel can return even if the board no longer
    // exists.
    CineCameraController::ChangeCameraAction.Raise(CameraType::GameCamera, kCameraBlendSeconds, [] {
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    });
}

void Board::ShowCard(TaskView& _task) {
    // Set before the tweens start, which hides the close button and blocks ExitBoard for the whole
    // trip.
    SetShowedTask(&_task);
    Transform& card = _task.transform();
    TweenManager::KillTarget(scene(), &card);
    // With no show point the card keeps its position and only grows.
    const Vector3 front = showPoint ? showPoint->position() : card.position();
    DOMove(card, front, kCardMoveSeconds).SetEase(Ease::Linear);
    Ref<Board> self(this);
    DOScale(card, scaleShowCard, kCardMoveSeconds).SetEase(Ease::Linear).OnComplete([self] {
        // Asks for the current front card rather than capturing `_task`, so nothing is touched if
        // it has been cleared meanwhile.
        if (self && self->ShowedTask() != nullptr) self->ShowedTask()->ShowedCard(true);
    });
}

void Board::RevertCard(std::function<void()> _callback) {
    TaskView* front = ShowedTask();
    if (front == nullptr) return;
    front->ShowedCard(false);
    Transform& card = front->transform();
    TweenManager::KillTarget(scene(), &card);
    // Local zero is the origin of the card's parent, whereas ShowCard moves it in world space.
    DOLocalMove(card, Vector3(0.0f), kCardMoveSeconds).SetEase(Ease::Linear);
    Ref<Board> self(this);
    DOScale(card, 1.0f, kCardMoveSeconds).SetEase(Ease::Linear).OnComplete([self, callback = std::move(_callback)] {
        if (!self) return;
        // Cleared before the callback, so a callback that calls ExitBoard gets past its front-card
        // check.
        self->SetShowedTask(nullptr);
        if (callback) callback();
    });
}

void Board::SetShowedTask(TaskView* _view) {
    showedTask_ = _view;
    if (buttonClose) buttonClose->ShowButton(_view == nullptr);
}

bool Board::TutorialAllowsBoard() const {
    const TutorialController* tutorial =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    // No controller: no tutorial is running.
    if (tutorial == nullptr || tutorial->IsTutorialCompleted()) return true;
    const TutorialTarget* target = tutorialTarget.get();
    return target != nullptr && tutorial->GetTutorialTarget() == target;
}

void Board::PlayerTaskChanged() {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    // With a limit of 3, holding 2 tasks and one offer left keeps the zone active; a third task or
    // an empty offer list deactivates it.
    const bool show =
        world.PlayerTasksCount() < MaxTasksCount() && !world.AvialableTasks.empty() && TutorialAllowsBoard();
    if (eventZone) eventZone->gameObject().SetActive(show);
    TutorialTarget* target = tutorialTarget.get();
    // Once the target reads as completed this block is skipped, so later task changes don't repeat
    // the step.
    if (world.PlayerTasksCount() >= 1 && (target == nullptr || !target->IsCompleted)) {
        world.SetCompletedSelectTask();
        // Last: completing the step comes back here through the tutorial's channels.
        if (target != nullptr) target->SetCompleted(true);
    }
}

void Board::UpgradedPlayerPrperty(PlayerPropertyType _type) {
    // Other upgrades leave the zone as it is.
    if (_type == PlayerPropertyType::BagSize) PlayerTaskChanged();
}

}  // namespace hunt
