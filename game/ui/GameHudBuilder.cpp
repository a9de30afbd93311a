/*
 * Assembles the HUD in code: each helper creates a group of widgets, adds the component that runs
 * them and stores the widgets in that component's references. Build calls the helpers in turn,
 * putting some parts on the game panel and others on the canvas around it, and returns pointers to
 * the main components. Components are added before their references are filled, so the whole
 * assembly has to finish before they wake. The parts that start hidden do so either as inactive
 * objects or with a group alpha of zero, depending on who later brings them up. Positions are
 * offsets from an anchor, with the pivot telling which point of the widget lands there.
 */
#include "game/ui/GameHudBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/frame/GameStorage.h"
#include "game/frame/ResourcesStorage.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/tasks/SelectedTaskCard.h"
#include "game/tasks/SelectedTasks.h"
#include "game/tasks/TasksBuilder.h"
#include "game/types/ResourceType.h"
#include "game/ui/EscapeKey.h"
#include "game/ui/FindProgress.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/InventoryList.h"
#include "game/ui/StationNotice.h"

namespace hunt {

namespace {

// The game's palette: dark green glass panels, gold for coins and the title, cyan for found
// tracks, red for "off", white text.

const Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kTopRight{1.0f, 1.0f};
const Vector2 kTopCenter{0.5f, 1.0f};
const Vector2 kCenter{0.5f, 0.5f};

// Labels and widgets default their anchors to the centre, as every builder here expects.
Text& Label(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size, float fontSize,
            std::string text, TextAnchor alignment = TextAnchor::MiddleCenter, Vector2 anchor = kCenter,
            Vector2 pivot = kCenter) {
    return WidgetFactory::Label(scene, parent, name, position, size, fontSize, std::move(text), alignment, anchor,
                                pivot);
}

// The picture and the Button sit on the same object, with the caption as a child. The caption
// keeps the default centre anchor and the button's full size, so it stays centred whatever anchor
// and pivot the button itself was given.
Button& PressButton(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size,
                    const char* caption, float fontSize, Vector2 anchor = kCenter, Vector2 pivot = kCenter) {
    RectTransform& rect = WidgetFactory::Widget(scene, parent, name, position, size, anchor, pivot);
    WidgetFactory::Picture(rect, "button", Palette::Button, true);
    Label(scene, rect, "Label", {0, 0}, size, fontSize, caption);
    return rect.gameObject().AddComponent<Button>();
}

const Vector2 kSwitchSize{200.0f, 120.0f};

/// A drawer switch with its "off" picture: a shade over the button and a red cross in its corner.
Image& SettingSwitch(Scene& scene, Transform& drawer, const char* name, Vector2 position, const char* caption,
                     Ref<Button>& button) {
    Button& made = PressButton(scene, drawer, name, position, kSwitchSize, caption, 30, kTopLeft, kTopLeft);
    button = &made;
    RectTransform& off = WidgetFactory::Stretch(scene, made.transform(), "Off");
    Image& shade = WidgetFactory::Picture(off, "button", Palette::OffShade);
    RectTransform& mark = WidgetFactory::Widget(scene, off, "Cross", {-6, -6}, {44, 44}, kTopRight, kTopRight);
    WidgetFactory::Picture(mark, "cross", Palette::Danger).type = ImageType::Simple;
    off.gameObject().SetActive(false);
    return shade;
}

// The controller sits on the outer root and the visible bar in a child container, so the container
// can be switched off while the controller's own object stays active.
InfoBarController& BuildTopBar(Scene& scene, Transform& canvas, PlayerStorage* playerStorage,
                               GameStorage* gameStorage) {
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, "InfoBar");
    auto& bar = root.gameObject().AddComponent<InfoBarController>();
    bar.playerStorageSO = playerStorage;
    bar.gameStorageSO = gameStorage;

    RectTransform& container = WidgetFactory::Stretch(scene, root, "TopBarContainer");
    // The strip is 1040 wide and centred, which leaves 20 units on each side of the 1080 reference
    // canvas.
    RectTransform& strip = WidgetFactory::Widget(scene, container, "TopBar", {0, InfoBarController::kBarRestY},
                                                 {1040, 150}, kTopCenter, kTopCenter);
    WidgetFactory::Picture(strip, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.78f), true);
    Label(scene, strip, "Title", {0, 0}, {400, 100}, 64, "<b>HUNT</b>").color = Palette::Gold;

    // U+2261 is a sign of three stacked bars, used here as a menu icon drawn by the font.
    Button& settings =
        PressButton(scene, strip, "SettingsButton", {25, 0}, {130, 120}, "\u2261", 80, {0.0f, 0.5f}, {0.0f, 0.5f});

    // The drawer hangs under the settings button and slides out from the left edge, over the
    // tasks badge and the home button. Unlike the glass of the bar it is opaque: the badge's
    // count showing through would read as part of the drawer.
    RectTransform& drawer =
        WidgetFactory::Widget(scene, strip, "SettingsPanel", {InfoBarController::kDrawerClosedX, -20},
                              {InfoBarController::kDrawerWidth, 435}, {0.0f, 0.0f}, kTopLeft);
    WidgetFactory::Picture(drawer, "panel_rounded", Palette::PanelGreen, true);
    RectTransform& switches = WidgetFactory::Stretch(scene, drawer, "SettingsContainer");
    // Centres the switches: half of what the drawer's width leaves beside a 200-unit button goes
    // on each side.
    const float switchX = (InfoBarController::kDrawerWidth - kSwitchSize.x) * 0.5f;
    // The switches are 120 high and 135 apart, so 15 units separate them. The last one ends at 285
    // + 120 = 405, leaving 30 below it in the 435-high drawer.
    Image& musicOff = SettingSwitch(scene, switches, "MusicButton", {switchX, -15}, "Music", bar.musicButton);
    Image& soundOff = SettingSwitch(scene, switches, "SoundButton", {switchX, -150}, "Sounds", bar.soundButton);
    Image& vibrationOff =
        SettingSwitch(scene, switches, "VibrationButton", {switchX, -285}, "Vibrate", bar.vibrationButton);
    // The drawer has to start inactive: EscapeKey::Press takes an active settingsPanel for an open
    // drawer and would spend a press on closing it.
    drawer.gameObject().SetActive(false);

    bar.container = &container.gameObject();
    bar.topBarContainer = &strip;
    bar.settingsButton = &settings;
    bar.settingsPanel = &drawer;
    bar.settingsContainer = &switches.gameObject();
    bar.imageMusicOff = &musicOff;
    bar.imageSoundOff = &soundOff;
    bar.imageVibrationOff = &vibrationOff;
    return bar;
}

// Builds one line of the carried-resource list: icon, count and the pop-up for changes. The row
// keeps the address of `resources`, so that storage has to live as long as the row.
InventoryItemView& BuildRow(Scene& scene, Transform& body, ResourceType type, const ResourcesStorage& resources) {
    RectTransform& rect = WidgetFactory::Widget(scene, body, ToString(type), {0, 0}, {250, 96}, kTopLeft, kTopLeft);
    // The column does not stretch its children, so the row states its own height here.
    rect.gameObject().AddComponent<LayoutElement>().preferredHeight = 96;
    WidgetFactory::Picture(rect, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.78f));
    auto& row = rect.gameObject().AddComponent<InventoryItemView>();
    row.ResourceType = type;
    row.resourcesStorageSO = &resources;
    // Well-formed markup: the small "x" in front of the number.
    row.countFormat = "<size=40>x</size>{0}";

    RectTransform& icon = WidgetFactory::Widget(scene, rect, "Icon", {14, 0}, {72, 72}, {0.0f, 0.5f}, {0.0f, 0.5f});
    Image& iconImage = WidgetFactory::Picture(icon, "circle", Color::white());
    iconImage.type = ImageType::Simple;
    iconImage.preserveAspect = true;
    // A type without an entry in the storage keeps the plain white circle set above instead of
    // leaving the row without an icon.
    if (const Resource* resource = resources.Resources.GetResource(type)) {
        iconImage.sprite = resource->Icon;
        iconImage.color = resource->IconColor;
    }
    // The first text goes through the row's own format, so a zero already looks like later counts.
    // This is why countFormat is set before this line.
    Text& count = Label(scene, rect, "Count", {100, 0}, {140, 80}, 56, row.FormatCount(0), TextAnchor::MiddleLeft,
                        {0.0f, 0.5f}, {0.0f, 0.5f});

    // The "+n" pop-up sits just left of the row, over the play field.
    RectTransform& movement =
        WidgetFactory::Widget(scene, rect, "Movement", {-12, 0}, {150, 80}, {0.0f, 0.5f}, {1.0f, 0.5f});
    Text& movementText = Label(scene, movement, "Text", {0, 0}, {150, 80}, 52, "", TextAnchor::MiddleRight);
    movementText.fontStyle = FontStyle::Bold;
    movementText.color = Palette::Gold;

    row.iconImage = &iconImage;
    row.countText = &count;
    row.movementResourceContainer = &movement;
    row.movementResourceText = &movementText;
    return row;
}

// The outer object carries the list component and the inner one the column layout, so the rows'
// container can be handled apart from the component that fills it.
InventoryList& BuildInventoryList(Scene& scene, Transform& canvas, PlayerStorage* playerStorage,
                                  DependencyContainer* dependencies, const ResourcesStorage& resources) {
    RectTransform& root =
        WidgetFactory::Widget(scene, canvas, "InventoryList", {-30, -230}, {250, 560}, kTopRight, kTopRight);
    auto& list = root.gameObject().AddComponent<InventoryList>();
    list.playerStorageSO = playerStorage;
    list.dependencyContainerSO = dependencies;

    RectTransform& body =
        WidgetFactory::Widget(scene, root, "PlayerInventoryContainer", {0, 0}, {250, 560}, kTopRight, kTopRight);
    auto& column = body.gameObject().AddComponent<VerticalLayoutGroup>();
    column.spacing = 12;
    // Keeps the rows at their preferred height. Five rows of 96 with four gaps of 12 take 528 of
    // the 560 units; forced expansion would spread the remainder among them.
    column.childForceExpandHeight = false;
    list.playerInventoryContainer = &body;

    // Coins first, then the heads in the order of the types.
    for (ResourceType type : {ResourceType::Coin, ResourceType::Cyclop_Head, ResourceType::Deer_Head,
                              ResourceType::Demon_Head, ResourceType::Wolf_Head}) {
        // The order of creation is also the order in the column, so moving a type in the list
        // above moves its row on screen.
        list.inventoryItems.emplace_back(&BuildRow(scene, body, type, resources));
    }
    return list;
}

// The component goes on a stretched root and the visible box is its child. FindProgress hides the
// box through `conatiner`; were that the component's own object, hiding it would also disable the
// component and its subscriptions.
FindProgress& BuildFindProgress(Scene& scene, Transform& canvas) {
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, "FindProgress");
    auto& progress = root.gameObject().AddComponent<FindProgress>();

    RectTransform& box =
        WidgetFactory::Widget(scene, root, "Container", {-60, -230}, {520, 130}, kTopCenter, kTopCenter);
    WidgetFactory::Picture(box, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.78f));
    Text& distance =
        Label(scene, box, "Distance", {0, -8}, {480, 60}, 44, "00m.", TextAnchor::MiddleCenter, kTopCenter, kTopCenter);

    RectTransform& track = WidgetFactory::Widget(scene, box, "Slider", {0, 18}, {460, 36}, {0.5f, 0.0f}, {0.5f, 0.0f});
    WidgetFactory::Picture(track, "pill", Palette::WithAlpha(Palette::Shade, 0.9f));
    RectTransform& fill = WidgetFactory::Widget(scene, track, "Fill", {0, 0}, {0, 0});
    WidgetFactory::Picture(fill, "pill", Palette::Cyan);
    Slider& slider = track.gameObject().AddComponent<Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    slider.fillRect = &fill;
    // Starts the bar empty without telling value listeners about a change that is only setup.
    slider.SetValueWithoutNotify(0.0f);

    progress.conatiner = &box.gameObject();
    progress.progressSlider = &slider;
    progress.distanceText = &distance;
    return progress;
}

// One accepted task beside the badge: the monster's icon on the left, its head's price and its
// difficulty on the right.
SelectedTaskCard& BuildTaskCard(Scene& scene, Transform& panelContainer, int index, PlayerStorage* playerStorage,
                                const GameStorage* gameStorage, const EnemiesStorage* enemies) {
    // Clear of the open settings drawer, which covers the badge's column.
    const float x = InfoBarController::kDrawerOpenX + InfoBarController::kDrawerWidth + 50.0f +
                    static_cast<float>(index) * (GameHudBuilder::kTaskCardWidth + 12.0f);
    const std::string name = "TaskCard_" + std::to_string(index + 1);
    RectTransform& rect =
        WidgetFactory::Widget(scene, panelContainer, name.c_str(), {x, -230},
                              {GameHudBuilder::kTaskCardWidth, GameHudBuilder::kTaskCardHeight}, kTopLeft, kTopLeft);
    auto [card, content] = TasksBuilder::BuildTaskCardShell(scene, rect, Palette::WithAlpha(Palette::PanelGreen, 0.78f),
                                                            playerStorage, gameStorage, enemies);
    // The card starts out of sight twice over: its group is transparent and, below, its content is
    // inactive. Both have to be undone before a task can be seen.
    card.canvasGroup->alpha = 0.0f;
    RectTransform& icon = WidgetFactory::Widget(scene, content, "Icon", {10, 0}, {76, 76}, {0.0f, 0.5f}, {0.0f, 0.5f});
    card.monsterIcon = &WidgetFactory::Picture(icon, "circle", Palette::Text);
    card.monsterIcon->type = ImageType::Simple;
    card.monsterIcon->preserveAspect = true;
    RectTransform& coin = WidgetFactory::Widget(scene, content, "Coin", {94, 20}, {34, 34}, {0.0f, 0.5f}, {0.0f, 0.5f});
    WidgetFactory::Picture(coin, "coin", Palette::Gold).type = ImageType::Simple;
    card.priceText = &Label(scene, content, "Price", {132, 20}, {56, 44}, 32, "0", TextAnchor::MiddleLeft, {0.0f, 0.5f},
                            {0.0f, 0.5f});
    card.difficultyText = &Label(scene, content, "Difficulty", {92, -22}, {108, 40}, 26, "", TextAnchor::MiddleLeft,
                                 {0.0f, 0.5f}, {0.0f, 0.5f});
    content.gameObject().SetActive(false);
    return card;
}

// Builds the counter of accepted tasks. The cards are not made here; Build adds them to the
// component's list afterwards.
SelectedTasks& BuildTasksBadge(Scene& scene, Transform& panelContainer, PlayerStorage* playerStorage) {
    RectTransform& rect =
        WidgetFactory::Widget(scene, panelContainer, "SelectedTasks", {45, -230}, {200, 96}, kTopLeft, kTopLeft);
    WidgetFactory::Picture(rect, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.78f));
    auto& tasks = rect.gameObject().AddComponent<SelectedTasks>();
    tasks.playerStorageSO = playerStorage;
    Label(scene, rect, "Caption", {18, 0}, {110, 60}, 32, "Tasks", TextAnchor::MiddleLeft, {0.0f, 0.5f}, {0.0f, 0.5f});
    RectTransform& badge = WidgetFactory::Widget(scene, rect, "Notify", {-14, 0}, {64, 64}, {1.0f, 0.5f}, {1.0f, 0.5f});
    WidgetFactory::Picture(badge, "circle", Palette::Gold).type = ImageType::Simple;
    Text& count = Label(scene, badge, "Count", {0, 0}, {64, 64}, 38, "0");
    count.color = Palette::WithAlpha(Palette::PanelGreen, 0.78f);
    // Puts the alpha back to full over the 0.78 set just above, so the number is solid dark green
    // on the gold disc.
    count.color.a = 1.0f;
    tasks.countTaskText = &count;
    tasks.notifyContainer = &badge.gameObject();
    // The count is a child of the badge, so it stays hidden with the disc until notifyContainer is
    // switched on.
    badge.gameObject().SetActive(false);
    return tasks;
}

}  // namespace

// The station notice: a dark band with the icon and a large line of text just below the hero's
// ring. Not above him: that is where a station's own floating words rise (the buyer's "BAG
// EMPTY" over the stall), and the band would hide half of them.
static StationNotice& BuildNotice(Scene& scene, Transform& canvas) {
    RectTransform& band = WidgetFactory::Widget(scene, canvas, "StationNotice", {0, -240}, {820, 150});
    // The band is hidden by its alpha and not by deactivation, so the notice component on the same
    // object stays active.
    CanvasGroup& group = band.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    // The band lies over the play field even when transparent, so it must let touches through to
    // what is beneath it.
    group.blocksRaycasts = false;
    WidgetFactory::Picture(band, "pill", Palette::WithAlpha(Palette::Shade, 0.85f));
    RectTransform& iconRect = WidgetFactory::Widget(scene, band, "Icon", {-300, 0}, {112, 112});
    Image& icon = WidgetFactory::Picture(iconRect, "", Color::white());
    icon.type = ImageType::Simple;
    icon.preserveAspect = true;
    Text& text = Label(scene, band, "Text", {60, 0}, {640, 130}, 76, "");
    auto& notice = band.gameObject().AddComponent<StationNotice>();
    notice.group = &group;
    notice.label = &text;
    notice.icon = &icon;
    return notice;
}

// Esc and its quit question, on a canvas above every panel but the loading screen.
static EscapeKey& BuildEscapeKey(Scene& scene, InfoBarController& infoBar) {
    Canvas& canvas = Canvas::Create(scene, "QuitCanvas");
    canvas.sortingOrder = 95;
    // The component goes on the canvas object and not on the question. The question is inactive
    // most of the time, and a component on it would get no Update and miss the key.
    auto& key = canvas.gameObject().AddComponent<EscapeKey>();
    RectTransform& question = WidgetFactory::Stretch(scene, canvas.transform(), "QuitQuestion");
    WidgetFactory::Picture(question, "white", Palette::WithAlpha(Palette::Shade, 0.6f), true);
    RectTransform& box = WidgetFactory::Widget(scene, question, "Box", {0, 0}, {860, 520});
    WidgetFactory::Picture(box, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.97f), true);
    Label(scene, box, "Title", {0, 150}, {800, 100}, 72, "Quit the game?").color = Palette::Gold;
    Label(scene, box, "Hint", {0, 50}, {800, 70}, 44, "Your progress is saved.");
    // Both buttons are 320 wide and centred at -190 and 190, so they cover -350 to -30 and 30 to
    // 350 with 60 units between them. EscapeKey::Awake attaches their actions, so both references
    // must be set before it runs.
    key.quitButton = &PressButton(scene, box, "ButtonQuit", {-190, -130}, {320, 130}, "QUIT", 56);
    key.stayButton = &PressButton(scene, box, "ButtonStay", {190, -130}, {320, 130}, "STAY", 56);
    key.quitQuestion = &question.gameObject();
    // Press looks at the settings drawer through this reference, so Esc can close the drawer
    // before anything further out.
    key.infoBar = &infoBar;
    return key;
}

// Fills in the references of a panel that already exists, besides creating the new parts. Without
// `enemies` the cards are skipped and the badge is built alone.
GameHudBuilder::Built GameHudBuilder::Build(const BuildContext& context, GamePanelController& panel,
                                            Transform& panelContainer, const EnemiesStorage* enemies) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    DependencyContainer* dependencies = &context.dependencyContainer;
    const ResourcesStorage* resources = &context.resources;
    // Kept open until Build returns, because components are added first and given their references
    // later. EscapeKey::Awake and GamePanelController::Awake wire only the buttons they find set.
    Scene::BuildScope scope(scene);
    // A panel container without a parent stands in for the canvas, and all parts then go under it.
    Transform& canvas = panelContainer.parent() != nullptr ? *panelContainer.parent() : panelContainer;
    const ResourcesStorage& icons = resources != nullptr ? *resources : ResourcesBuilder::BuiltInStorage();
    Built built;

    // On the panel: the tasks badge, the in-level elements with the home button, the attack hint.
    built.selectedTasks = &BuildTasksBadge(scene, panelContainer, playerStorage);
    if (enemies != nullptr) {
        // A card for every task the board lets the player take.
        const int cards = std::max(1, gameStorage->gameParameters.Balance.MaxTasksCount);
        for (int i = 0; i < cards; ++i) {
            built.selectedTasks->cards.emplace_back(
                &BuildTaskCard(scene, panelContainer, i, playerStorage, gameStorage, enemies));
        }
    }
    // Holds what belongs to a level and not to the hub. GamePanelController::CheckHomeButton
    // switches this object by the hero's world, and the home button inside goes with it.
    RectTransform& inLevel = WidgetFactory::Stretch(scene, panelContainer, "InLevelContainer");
    built.homeButton =
        &PressButton(scene, inLevel, "HomeButton", {45, -345}, {200, 130}, "HOME", 40, kTopLeft, kTopLeft);
    RectTransform& hint = WidgetFactory::Widget(scene, panelContainer, "AttackTutorial", {0, 560}, {860, 120},
                                                {0.5f, 0.0f}, {0.5f, 0.0f});
    WidgetFactory::Picture(hint, "panel_rounded", Palette::WithAlpha(Palette::PanelGreen, 0.78f));
    Label(scene, hint, "Text", {0, 0}, {820, 100}, 44, "Let go of the stick to attack!");
    CanvasGroup& hintGroup = hint.gameObject().AddComponent<CanvasGroup>();
    // GamePanelController::LateUpdate fades this alpha in and out, so the hint's object stays
    // active. Since it is there even when invisible, it must not catch touches meant for the
    // stick.
    hintGroup.alpha = 0.0f;
    hintGroup.blocksRaycasts = false;

    panel.inLevelContainer = &inLevel.gameObject();
    panel.btHome = built.homeButton;
    panel.tutorialContainerGroup = &hintGroup;
    panel.selectedTasks = built.selectedTasks;
    // A container the panel was already given is kept; the one from the context only fills a gap.
    if (panel.dependencyContainerSO == nullptr) panel.dependencyContainerSO = dependencies;

    // On the canvas, beside the panel: parts that follow their own channels.
    built.findProgress = &BuildFindProgress(scene, canvas);
    built.inventoryList = &BuildInventoryList(scene, canvas, playerStorage, dependencies, icons);
    built.infoBar = &BuildTopBar(scene, canvas, playerStorage, gameStorage);
    built.notice = &BuildNotice(scene, canvas);
    // Comes after the top bar because it takes a reference to it, and built.infoBar is null until
    // then.
    built.escapeKey = &BuildEscapeKey(scene, *built.infoBar);
    return built;
}

}  // namespace hunt
