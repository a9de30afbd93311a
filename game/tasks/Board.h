// The task board in the hub: shows the offered hunting tasks (PlayerWorld::AvialableTasks) as cards
// pinned to the board's grid. Standing in its zone opens it: the hero is placed at `playerPoint`,
// the camera switches to the board view and the task selection panel shows. A tapped card comes to
// the front, enlarged, with accept and close buttons. The board closes by its close button, or by
// itself once the player holds the most tasks allowed or no offer is left; never while a card is at
// the front.
//
// Lifecycle: a scene component on the board's station, built with its parts by TasksBuilder inside
// the scene's build scope. While enabled it hears the record loading, its zone, its close button,
// the task and offer changes, bag-size upgrades and tutorial target changes; all are left when it
// is disabled. Nothing happens before the player record is loaded.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/BoardEvents.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class BarEventZone;
class BoardButtonClose;
class CustomGrid;
class DependencyContainer;
class EnemiesStorage;
class GameStorage;
class PlayerStorage;
class TaskView;
class TaskViewPool;
class TutorialTarget;

class Board : public Component, public BoardEvents {
public:
    /// Seconds: the hero's walk onto the board's spot, the camera blends, a card's trip to the front.
    static constexpr float kHeroMoveSeconds = 1.0f;
    static constexpr float kCameraBlendSeconds = 0.5f;
    static constexpr float kCardMoveSeconds = 0.3f;

    /// Gives the hero and the tutorial controller.
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    const EnemiesStorage* enemiesStorageSO = nullptr;
    const GameStorage* gameStorageSO = nullptr;
    /// Scale of the card at the front (the pinned card has scale 1), > 0.
    float scaleShowCard = 3.0f;
    /// Opens the board.
    Ref<BarEventZone> eventZone;
    /// Where the hero stands, facing the board, while it is open.
    Ref<Transform> playerPoint;
    /// Where the front card is moved.
    Ref<Transform> showPoint;
    Ref<CustomGrid> grid;
    Ref<TaskViewPool> viewPool;
    Ref<BoardButtonClose> buttonClose;
    /// The tutorial's step of taking a task; none: the board is never held back by the tutorial.
    Ref<TutorialTarget> tutorialTarget;

    /// The card at the front, or null.
    TaskView* ShowedTask() const { return showedTask_.get(); }
    /// Tasks the player may hold (Balance.MaxTasksCount).
    int MaxTasksCount() const;

    void PlayerLoaded();
    /// Unpins every card, then pins one per offer while grid points are free.
    void UpdateBoard();
    /// The zone fired: place the hero, switch to the board camera, then show the selection panel.
    void ShowTasks();
    /// Back to the game camera and panel; nothing while a card is at the front.
    void ExitBoard();
    void ShowCard(TaskView& _task);
    /// Sends the front card back to its point, then calls `_callback` (may be empty).
    void RevertCard(std::function<void()> _callback);
    void SetShowedTask(TaskView* _view);
    /// Shows or hides the zone, and marks the tutorial's task step done once a task is held.
    void PlayerTaskChanged();
    void UpgradedPlayerPrperty(PlayerPropertyType _type);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Board"; }

private:
    /// Whether the tutorial lets the player use the board now: no tutorial running, or the board
    /// is its current step.
    bool TutorialAllowsBoard() const;

    Ref<TaskView> showedTask_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
