// One small card of the accepted-tasks list: the monster's icon and name, its head's sale price and
// the hunt's difficulty. Fades in when it gets a task and out when emptied.
//
// Lifecycle: a scene component under a SelectedTasks list, which fills and empties it. Starts
// empty (content hidden, transparent).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace hunt {

class CanvasGroup;
class EnemiesStorage;
class GameObject;
class GameStorage;
class Image;
class PlayerStorage;
class TaskData;
class Text;

class SelectedTaskCard : public Component {
public:
    /// Seconds of the fade.
    static constexpr float kFadeSeconds = 0.3f;

    const EnemiesStorage* enemiesStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    const GameStorage* gameStorageSO = nullptr;
    /// The card shows a task.
    bool IsBusy = false;
    Ref<GameObject> containerTask;
    Ref<Image> monsterIcon;
    Ref<Text> monsterNameText;
    Ref<Text> priceText;
    Ref<Text> difficultyText;
    Ref<CanvasGroup> canvasGroup;
    /// The running fade.
    Tween tweenShowTask;

    void Config(const TaskData& _taskData);
    void SetEmpty();
    /// Fades to opaque or transparent, then calls `_callback` (may be empty).
    void ShowCard(bool _show, std::function<void()> _callback);

    void Awake() override;
    const char* TypeName() const override { return "SelectedTaskCard"; }
};

}  // namespace hunt
