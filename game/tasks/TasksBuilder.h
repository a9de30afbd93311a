// Puts the task board and its selection panel together while the scene is built.
//
// Lifecycle: call both once per scene inside the scene's build scope (each opens its own scope as
// well, so components wake with their references set). The storages and the container must
// outlive the scene; the built objects live as long as the scene.
#pragma once

#include "engine/math/Types.h"
#include "game/kit/BuildContext.h"

namespace hunt {

class Board;
class DependencyContainer;
class EnemiesStorage;
class GameStorage;
class PanelSelectTasks;
class PlayerStorage;
class RectTransform;
class Scene;
class SelectedTaskCard;
class Transform;

class TasksBuilder {
public:
    /// Grid of the board's cards: columns x rows on the board's face.
    static constexpr int kGridColumns = 3;
    static constexpr int kGridRows = 2;

    /// Turns the hub's "TaskBoard" station (board model facing its +Z, with an inactive "Zone"
    /// child) into a working board: the zone (`zoneRadius` metres, > 0), the hero's spot on the
    /// zone facing the board, the card grid, the card pool, the front-card point and the close
    /// button, with the Board on a "Board" child at the middle of the board's face (the board
    /// camera's target). The zone stays hidden until the board shows it (record loaded, tasks may be taken).
    /// `container` must not be null.
    static Board& BuildBoard(const BuildContext& context, Transform& station, EnemiesStorage& enemies,
                             float zoneRadius = 1.5f);

    /// What every card of an accepted task has, on `rect`: a CanvasGroup that takes no pointer, a
    /// stretched "ContainerTask" on a `backdrop` panel, and the SelectedTaskCard reading the
    /// storages. The caller lays the icon, price and difficulty out in `content`.
    struct CardShell {
        SelectedTaskCard& card;
        RectTransform& content;
    };
    static CardShell BuildTaskCardShell(Scene& scene, RectTransform& rect, Color backdrop, PlayerStorage* playerStorage,
                                        const GameStorage* gameStorage, const EnemiesStorage* enemies);

    /// The SelectTasks panel stretched over `canvas` (a 1080 x 1920 screen canvas), hidden.
    static PanelSelectTasks& BuildSelectTasksPanel(const BuildContext& context, Transform& canvas,
                                                   EnemiesStorage& enemies);
};

}  // namespace hunt
