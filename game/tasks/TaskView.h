// One card on the task board: the monster's name, icon, difficulty and head price of one offered
// task, with accept and close buttons shown while the card is at the front.
//
// Lifecycle: made by TaskViewPool under the pool and kept for the whole scene (never destroyed).
// Reserved: inactive under the pool. Pinned: Config() puts it active under a grid point and
// SetData() fills it. Reserve() takes it back. Taps reach it through `eventTrigger`.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/TaskData.h"

namespace hunt {

class Animator;
class Board;
class Button;
class EnemiesStorage;
class EventTrigger;
class GameObject;
class GameStorage;
class Image;
class PlayerStorage;
class Text;
struct GridPoint;
struct MonsterSet;

class TaskView : public Component {
public:
    /// Seconds the accept and close buttons take to grow in or shrink away.
    static constexpr float kButtonsSeconds = 0.1f;

    PlayerStorage* playerStorageSO = nullptr;
    const EnemiesStorage* enemiesStorageSO = nullptr;
    const GameStorage* gameStorageSO = nullptr;

    /// Takes taps on the card.
    Ref<EventTrigger> eventTrigger;
    /// Hold the accept and close buttons; scale 0 hidden, 1 shown.
    Ref<Transform> containerAccept;
    Ref<Transform> containerClose;
    /// Optional; gets the bool "Show".
    Ref<Animator> cardAnimator;
    Ref<Text> monsterNameText;
    Ref<Text> monsterPriceText;
    Ref<Text> difficultyText;
    Ref<Image> monsterIconImage;
    Ref<Button> buttonClose;
    Ref<Button> buttonAccept;
    /// The tutorial's pointing hands on the accept button and on the card.
    Ref<GameObject> buttonAcceptHandContainer;
    Ref<GameObject> mainHandContainer;
    /// Where reserved cards live; the parent at creation unless set before.
    Ref<Transform> defaultParent;

    /// What the card shows; null while reserved.
    const MonsterSet* monsterSet = nullptr;
    std::shared_ptr<TaskData> taskData;
    Ref<Board> parentBoard;
    GridPoint* parentGrid = nullptr;

    /// The card's object is active (pinned).
    bool IsBusy() const;

    /// Pins the card under `parent` (its grid point's node) for `board`.
    void Config(Transform& parent, GridPoint* gridPoint, Board& board);
    /// `_monsterSet` may be null (a species missing from the roster shows without name and icon).
    void SetData(const MonsterSet* _monsterSet, std::shared_ptr<TaskData> _taskData);
    void ShowedCard(bool _show);
    void ShowMainTutorialHand(bool _show);
    void PrepareButtons();
    void PrepareEventTrigger();
    /// Back to the pool: frees its point, inactive, under `defaultParent`, scale 1, buttons hidden.
    void Reserve();

    /// The accept button's step: takes the task, and closes the board once no more can be taken.
    void AcceptTask();
    /// What a tap on the card does.
    void OnCardTapped();

    void Awake() override;
    const char* TypeName() const override { return "TaskView"; }

private:
    void StopButtonTweens();
};

}  // namespace hunt
