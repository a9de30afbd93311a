/*
 * Builds the task board's 3D objects and the selection panel's widgets in code, and sets the
 * references between their components. BuildBoard adds the zone, grid points, card pool and close
 * button to a station, then the Board that points to them; the cards are only described by a
 * template that the pool instantiates later. BuildSelectTasksPanel lays out the screen panel and
 * its row of accepted-task cards. Both hold a build scope open while they add components, so
 * references are in place when those wake.
 */
#include "game/tasks/TasksBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameStorage.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/tasks/Board.h"
#include "game/tasks/BoardButtonClose.h"
#include "game/tasks/CustomGrid.h"
#include "game/tasks/PanelSelectTasks.h"
#include "game/tasks/SelectedTaskCard.h"
#include "game/tasks/SelectedTasks.h"
#include "game/tasks/TaskView.h"
#include "game/tasks/TaskViewPool.h"
#include "game/world/BarEventZone.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Card art, canvas units; a card is 0.48 m by 0.6 m on the board.
constexpr float kCardUnitsToMetres = 0.0012f;
const Vector2 kCardSize{400.0f, 500.0f};
// Pinned cards on the board's face (local to the station), metres.
constexpr float kGridLeft = -0.75f;
// Columns fall at -0.75, 0, 0.75 and so on; a card 0.48 m wide leaves a gap of 0.27 m to its
// neighbour.
constexpr float kGridStep = 0.75f;
constexpr float kGridTop = 1.76f;
constexpr float kGridRowStep = 0.6f;
constexpr float kGridFace = 0.14f;
// Where the hero waits while the board is open, station axes, metres: beyond the board's posts.
constexpr float kHeroAsideX = 1.75f;
// An upper limit: BuildBoard takes the smaller of this and the zone's own z.
constexpr float kHeroAsideZ = 1.1f;

// Returns the same label, so it can wrap the call that creates one and still yield the reference
// to store.
Text& Ink(Text& text, Color color) {
    text.color = color;
    return text;
}

// The button stretches over its parent, so the parent's rectangle decides the area it covers and
// `size` sets just the caption's box. Callers pass the parent's own size to keep the two equal.
Button& PressButton(Scene& scene, Transform& parent, const char* name, Vector2 size, const char* caption,
                    float fontSize, Color color) {
    RectTransform& rect = WidgetFactory::Stretch(scene, parent, name);
    rect.sizeDelta = Vector2(0.0f);
    WidgetFactory::Picture(rect, "button", color, true);
    WidgetFactory::Label(scene, rect, "Label", {0, 0}, size, fontSize, caption);
    return rect.gameObject().AddComponent<Button>();
}

// A world canvas facing the board's viewers (the station's +Z).
RectTransform& BoardCanvas(Scene& scene, Transform& parent, const char* name, Vector2 size, float unitsToMetres) {
    GameObject& object = CreateUIObject(scene, name, &parent);
    // The unchecked cast relies on CreateUIObject giving its object a RectTransform.
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.sizeDelta = size;
    rect.localPosition = Vector3(0.0f);
    // The half turn points the canvas's readable side along +Z.
    rect.localRotation = Euler(0.0f, 180.0f, 0.0f);
    rect.localScale = Vector3(unitsToMetres);
    object.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    return rect;
}

// Returns a recipe, not a card: the lambda runs on each Instantiate and builds a new one. It
// captures the storages as plain pointers, so they must outlive the template and the cards made
// from it.
Template TaskCardTemplate(PlayerStorage* playerStorage, GameStorage* gameStorage, EnemiesStorage* enemies) {
    return Template("TaskCard", [=](Scene& scene, Transform* parent) -> GameObject& {
        // The root keeps a plain transform because Reserve() resets its scale to 1; the shrink
        // from canvas units to metres sits on the Canvas child, where that reset cannot undo it.
        GameObject& root = scene.CreateGameObject("TaskCard", parent);
        RectTransform& canvas = BoardCanvas(scene, root.transform(), "Canvas", kCardSize, kCardUnitsToMetres);
        WidgetFactory::Picture(canvas, "panel_rounded", Palette::Paper, true);
        auto& trigger = canvas.gameObject().AddComponent<EventTrigger>();

        // On the root, where TaskViewPool::Create looks for it. defaultParent is left unset, so
        // Awake takes the parent the card was made under.
        auto& view = root.AddComponent<TaskView>();
        view.playerStorageSO = playerStorage;
        view.gameStorageSO = gameStorage;
        view.enemiesStorageSO = enemies;
        view.eventTrigger = &trigger;
        // Offsets run from the card's centre, and the paper reaches 250 units up and down: the
        // name covers 150 to 230, the icon below it -55 to 145.
        view.monsterNameText =
            &Ink(WidgetFactory::Label(scene, canvas, "Name", {0, 190}, {390, 80}, 66, ""), Palette::Ink);
        RectTransform& icon = WidgetFactory::Widget(scene, canvas, "Icon", {0, 45}, {200, 200});
        view.monsterIconImage = &WidgetFactory::Picture(icon, "circle", Palette::Text);
        view.monsterIconImage->type = ImageType::Simple;
        view.difficultyText = &WidgetFactory::Label(scene, canvas, "Difficulty", {0, -100}, {390, 70}, 58, "");
        RectTransform& coin = WidgetFactory::Widget(scene, canvas, "Coin", {-90, -185}, {70, 70});
        WidgetFactory::Picture(coin, "coin", Palette::Gold).type = ImageType::Simple;
        // Left-aligned from x = 45 - 100 = -55, exactly the coin's right edge (-90 + 35), so
        // longer prices grow away from the coin.
        view.monsterPriceText =
            &Ink(WidgetFactory::Label(scene, canvas, "Price", {45, -185}, {200, 76}, 64, "0", TextAnchor::MiddleLeft),
                 Palette::Ink);

        // Buttons of the front card, outside the paper so they never cover what it says.
        RectTransform& accept = WidgetFactory::Widget(scene, canvas, "ContainerAccept", {0, -320}, {300, 110});
        // Centred at -320 and 110 high, the button's top is at -265, 15 units below the paper's
        // edge.
        view.buttonAccept = &PressButton(scene, accept, "ButtonAccept", {300, 110}, "ACCEPT", 60, Palette::Accept);
        RectTransform& close = WidgetFactory::Widget(scene, canvas, "ContainerClose", {185, 235}, {100, 100});
        view.buttonClose = &PressButton(scene, close, "ButtonClose", {100, 100}, "X", 56, Palette::Danger);
        // TaskView scales these containers and leaves the buttons inside them at their own scale.
        view.containerAccept = &accept;
        view.containerClose = &close;

        // A child of the accept container, so it grows and shrinks with the button; the other hand
        // hangs on the canvas and can point at a card still pinned to the board.
        RectTransform& acceptHand = WidgetFactory::Widget(scene, accept, "Hand", {110, -40}, {80, 80});
        WidgetFactory::Picture(acceptHand, "hand", Color::white()).type = ImageType::Simple;
        view.buttonAcceptHandContainer = &acceptHand.gameObject();
        RectTransform& mainHand = WidgetFactory::Widget(scene, canvas, "Hand", {140, -40}, {90, 90});
        WidgetFactory::Picture(mainHand, "hand", Color::white()).type = ImageType::Simple;
        view.mainHandContainer = &mainHand.gameObject();
        // Both hands start off; SetData turns them on for a tutorial task.
        acceptHand.gameObject().SetActive(false);
        mainHand.gameObject().SetActive(false);
        return root;
    });
}

// Makes a fixed node that marks the button's place on the board, with a body inside it that
// carries the visible part. BoardButtonClose sits on the node and gets the body as its
// bodyTransform.
BoardButtonClose& BuildCloseButton(Scene& scene, Transform& station) {
    GameObject& node = scene.CreateGameObject("ButtonClose", &station);
    // Low on the board's face, above the accepted hunts the panel lists at the foot of the screen.
    node.transform().localPosition = Vector3(0.0f, 0.74f, 0.3f);
    GameObject& body = scene.CreateGameObject("Body", &node.transform());
    // The hidden offset is applied to the body, so the node's position stays the reference for the
    // button's place.
    body.transform().localPosition = Vector3(0.0f, BoardButtonClose::kHiddenHeight, 0.0f);
    // At this scale the button measures 320 * 0.0015 = 0.48 m by 0.195 m, as wide as a task card.
    RectTransform& canvas = BoardCanvas(scene, body.transform(), "Canvas", {320, 130}, 0.0015f);
    auto& close = node.AddComponent<BoardButtonClose>();
    close.bodyTransform = &body.transform();
    close.buttonClose = &PressButton(scene, canvas, "Button", {320, 130}, "CLOSE", 60, Palette::Danger);
    return close;
}

// Adds an empty child with a pose local to `parent`; the turn is in degrees about the vertical
// axis.
Transform& Node(Scene& scene, Transform& parent, const char* name, Vector3 localPosition, float yRotation = 0.0f) {
    GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().localPosition = localPosition;
    object.transform().localRotation = Euler(0.0f, yRotation, 0.0f);
    return object.transform();
}

// Builds one card of the accepted row. `position` is the card's lower left corner measured from
// the parent's lower left corner, as anchor and pivot are both zero. Names count from 1, so index
// 0 gives "Card_1".
SelectedTaskCard& BuildSelectedCard(Scene& scene, Transform& parent, int index, Vector2 position, Vector2 size,
                                    PlayerStorage* playerStorage, GameStorage* gameStorage, EnemiesStorage* enemies) {
    const std::string name = "Card_" + std::to_string(index + 1);
    RectTransform& rect =
        WidgetFactory::Widget(scene, parent, name.c_str(), position, size, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The widgets below go into the shell's content, so SetEmpty() hides them together by
    // switching off that one object.
    auto [card, content] =
        TasksBuilder::BuildTaskCardShell(scene, rect, Palette::Paper, playerStorage, gameStorage, enemies);
    // Leaves 10 units free on either side of the text boxes.
    const float w = size.x - 20.0f;
    RectTransform& icon = WidgetFactory::Widget(scene, content, "Icon", {0, 70}, {140, 140});
    card.monsterIcon = &WidgetFactory::Picture(icon, "circle", Palette::Text);
    card.monsterIcon->type = ImageType::Simple;
    card.monsterNameText = &Ink(WidgetFactory::Label(scene, content, "Name", {0, -30}, {w, 50}, 40, ""), Palette::Ink);
    card.difficultyText = &WidgetFactory::Label(scene, content, "Difficulty", {0, -80}, {w, 46}, 36, "");
    RectTransform& coin = WidgetFactory::Widget(scene, content, "Coin", {-50, -130}, {44, 44});
    WidgetFactory::Picture(coin, "coin", Palette::Gold).type = ImageType::Simple;
    card.priceText =
        &Ink(WidgetFactory::Label(scene, content, "Price", {30, -130}, {120, 50}, 40, "0", TextAnchor::MiddleLeft),
             Palette::Ink);
    return card;
}

}  // namespace

// Makes the frame of an accepted-task card: the fade group, the backdrop and a SelectedTaskCard
// with its storages set. The icon and texts stay null until the caller adds them to the returned
// content; SelectedTaskCard skips those that are missing.
TasksBuilder::CardShell TasksBuilder::BuildTaskCardShell(Scene& scene, RectTransform& rect, Color backdrop,
                                                         PlayerStorage* playerStorage, const GameStorage* gameStorage,
                                                         const EnemiesStorage* enemies) {
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    // The card is for display only, so it lets taps through.
    group.blocksRaycasts = false;
    RectTransform& content = WidgetFactory::Stretch(scene, rect, "ContainerTask");
    WidgetFactory::Picture(content, "panel_rounded", backdrop);
    auto& card = rect.gameObject().AddComponent<SelectedTaskCard>();
    card.playerStorageSO = playerStorage;
    card.gameStorageSO = gameStorage;
    card.enemiesStorageSO = enemies;
    card.canvasGroup = &group;
    // The content is a child of the card's object, so switching it off leaves the card component
    // and its fade group active.
    card.containerTask = &content.gameObject();
    return {card, content};
}

// Equips an existing station with a working board. The station must already have a "Zone" child,
// which is checked before anything is built; the paper notes are optional.
Board& TasksBuilder::BuildBoard(const BuildContext& context, Transform& station, EnemiesStorage& enemiesStorage,
                                float zoneRadius) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    DependencyContainer* container = &context.dependencyContainer;
    EnemiesStorage* enemies = &enemiesStorage;
    Transform* zoneObject = station.Find("Zone");
    HUNT_ASSERT(zoneObject != nullptr,
                "TasksBuilder::BuildBoard needs the station's \"Zone\" child (HubScene builds it)");
    // Stays open until the function returns. If it closed earlier, components could wake before
    // the assignments below had reached them.
    Scene::BuildScope scope(scene);

    BarEventZone& zone = ZoneBuilder::Build(scene, *zoneObject, *container, gameStorage, zoneRadius);

    // The real cards take the place of the model's paper notes.
    for (int i = 1; i <= 3; ++i) {
        if (Transform* note = station.Find("Note_" + std::to_string(i))) note->gameObject().SetActive(false);
    }

    // While the board is open the hero waits at its side, clear of the board camera's view of the
    // face, turned towards the cards.
    Vector3 spot = zoneObject->localPosition;
    // Only z comes from the zone: a zone at z = 1.6 puts the hero at 1.1, one at 0.8 keeps 0.8.
    spot = Vector3(kHeroAsideX, 0.0f, std::min(spot.z, kHeroAsideZ));
    // With +Z as forward, 238 degrees looks along about (-0.85, -0.53) in x and z, the direction
    // from (1.75, 1.1) to the station's origin.
    Transform& playerPoint = Node(scene, station, "PlayerPoint", spot, 238.0f);
    // At z = 0.9 this lies 0.76 m nearer the viewers than the pinned cards.
    Transform& showPoint = Node(scene, station, "ShowPoint", {0.0f, 1.45f, 0.9f});

    auto& grid = Node(scene, station, "Grid", Vector3(0.0f)).gameObject().AddComponent<CustomGrid>();
    // Points are added row by row from the top left. Column 2 of row 1 lands at x = -0.75 + 1.5 =
    // 0.75 and y = 1.76 - 0.6 = 1.16.
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const std::string name = "Point_" + std::to_string(row * kGridColumns + column + 1);
            const Vector3 at{kGridLeft + kGridStep * static_cast<float>(column),
                             kGridTop - kGridRowStep * static_cast<float>(row), kGridFace};
            GridPoint point;
            point.PointTransform = &Node(scene, grid.transform(), name.c_str(), at);
            // TaskView keeps plain pointers to grid points, so the list is completed here, before
            // any card is pinned.
            grid.gridPoints.push_back(point);
        }
    }

    auto& pool = Node(scene, station, "TaskViewPool", Vector3(0.0f)).gameObject().AddComponent<TaskViewPool>();
    // One card for each grid point, so a full board needs no extra cards. They are made when the
    // pool's Init() runs, which needs the template set below.
    pool.size = kGridColumns * kGridRows;
    pool.taskViewTemplate = TaskCardTemplate(playerStorage, gameStorage, enemies);

    // Its own node, made inside the scope, so it wakes with its references set even when the
    // station is already live; the camera looks at it, a little below the middle of the board's
    // face, so the board stands clear of the accepted hunts at the foot of the screen.
    auto& board = Node(scene, station, "Board", {0.0f, 1.25f, 0.0f}).gameObject().AddComponent<Board>();
    board.dependencyContainerSO = container;
    board.playerStorageSO = playerStorage;
    board.gameStorageSO = gameStorage;
    board.enemiesStorageSO = enemies;
    board.eventZone = &zone;
    board.playerPoint = &playerPoint;
    board.showPoint = &showPoint;
    board.grid = &grid;
    board.viewPool = &pool;
    board.buttonClose = &BuildCloseButton(scene, station);
    return board;
}

// Builds the panel under `canvas` and returns it hidden. Its texts and badge hold starting values
// until Show() has the list read the player's record.
PanelSelectTasks& TasksBuilder::BuildSelectTasksPanel(const BuildContext& context, Transform& canvas,
                                                      EnemiesStorage& enemiesStorage) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    EnemiesStorage* enemies = &enemiesStorage;
    Scene::BuildScope scope(scene);
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, "PanelSelectTasks");
    // The component sits on the root while Show() and Hide() switch the container below it, so
    // hiding the content leaves the panel's own object active.
    auto& panel = root.gameObject().AddComponent<PanelSelectTasks>();
    RectTransform& container = WidgetFactory::Stretch(scene, root, "PanelContainer");
    panel.panelContainer = &container.gameObject();

    // Top: what the player is looking at. The middle stays clear for the board itself.
    RectTransform& header =
        WidgetFactory::Widget(scene, container, "Header", {0, -60}, {1000, 210}, {0.5f, 1.0f}, {0.5f, 1.0f});
    WidgetFactory::Picture(header, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.85f));
    Ink(WidgetFactory::Label(scene, header, "Title", {0, 40}, {960, 90}, 76, "TASK BOARD"), Palette::Gold);
    WidgetFactory::Label(scene, header, "Hint", {0, -50}, {960, 70}, 42, "Tap a task to read it, then accept");

    // Bottom: the accepted hunts, one card each.
    const int maxTasks = gameStorage != nullptr ? gameStorage->gameParameters.Balance.MaxTasksCount : 3;
    // At least one card, even for a limit of 0, as the width calculation below divides by this
    // number.
    const int cardCount = std::max(maxTasks, 1);
    const Vector2 sheetSize{1020.0f, 500.0f};
    RectTransform& sheet =
        WidgetFactory::Widget(scene, container, "SelectedTasks", {0, 60}, sheetSize, {0.5f, 0.0f}, {0.5f, 0.0f});
    WidgetFactory::Picture(sheet, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.85f));
    // The list lies inside the container and is hidden with it; the refresh in Show() picks up
    // tasks accepted in the meantime.
    auto& list = sheet.gameObject().AddComponent<SelectedTasks>();
    list.playerStorageSO = playerStorage;
    panel.selectedTasks = &list;
    WidgetFactory::Label(scene, sheet, "Caption", {30, -20}, {700, 80}, 48, "ACCEPTED HUNTS", TextAnchor::MiddleLeft,
                         {0.0f, 1.0f}, {0.0f, 1.0f});
    // Anchor and pivot are the sheet's upper right corner, so the offset moves the badge 30 units
    // left and 20 down from it.
    RectTransform& badge =
        WidgetFactory::Widget(scene, sheet, "Notify", {-30, -20}, {80, 80}, {1.0f, 1.0f}, {1.0f, 1.0f});
    WidgetFactory::Picture(badge, "circle", Palette::Gold).type = ImageType::Simple;
    list.countTaskText = &Ink(WidgetFactory::Label(scene, badge, "Count", {0, 0}, {80, 80}, 48, "0"), Palette::Ink);
    list.notifyContainer = &badge.gameObject();
    // Off to match the starting count of 0; UpdateData switches it on once a task is accepted.
    badge.gameObject().SetActive(false);

    constexpr float kMargin = 30.0f;
    constexpr float kGap = 20.0f;
    // Shares what the margins and gaps leave: three cards get (1020 - 60 - 40) / 3, about 306.7
    // units each, and a single card gets 960.
    const float cardWidth =
        (sheetSize.x - 2.0f * kMargin - kGap * static_cast<float>(cardCount - 1)) / static_cast<float>(cardCount);
    // Cards reach from 30 to 390 above the sheet's bottom; the caption's lower edge is at 500 - 20
    // - 80 = 400, which leaves 10 units between them.
    const Vector2 cardSize{cardWidth, 360.0f};
    for (int i = 0; i < cardCount; ++i) {
        // Three cards start at 30, 356.7 and 683.3, and the last ends at 990, one margin short of
        // the sheet's right edge.
        const Vector2 at{kMargin + (cardWidth + kGap) * static_cast<float>(i), kMargin};
        // Added from left to right; UpdateData takes the first free card, so tasks fill the row in
        // that direction.
        list.cards.emplace_back(&BuildSelectedCard(scene, sheet, i, at, cardSize, playerStorage, gameStorage, enemies));
    }

    container.gameObject().SetActive(false);
    return panel;
}

}  // namespace hunt
