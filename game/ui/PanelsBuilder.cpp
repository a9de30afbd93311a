/*
 * Assembles five full-screen panels on two canvases and hands back pointers to them. Each panel is
 * a root with a hidden container; the widgets go into the container and the panel component goes
 * on the root last, wired to what was made. HomePanel does this for the two panels with a home
 * button, while the swipe and location change panels lay out their own containers. Components are
 * added before their fields are set, so waking has to wait until Build's scope ends.
 */
#include "game/ui/PanelsBuilder.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/ui/ChangeLocationPanel.h"
#include "game/ui/LevelEndPanel.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/UIDeath.h"
#include "game/ui/UIMiniGame.h"

namespace hunt {

namespace {

// The game's palette (see the HUD): dark green glass, gold titles, red for danger, white text.

const Vector2 kButtonSize{560.0f, 170.0f};
constexpr float kButtonFont = 64.0f;
constexpr float kTitleFont = 96.0f;
constexpr float kHintFont = 48.0f;

// The picture that takes presses sits on the same object as the Button, and the caption is a child
// label of the same size. No handler is bound here; the panel that receives the button does that
// in its Awake.
Button& PressButton(Scene& scene, Transform& parent, const char* name, Vector2 position, const char* caption) {
    RectTransform& rect = WidgetFactory::Widget(scene, parent, name, position, kButtonSize);
    WidgetFactory::Picture(rect, "button", Palette::Button, true);
    WidgetFactory::Label(scene, rect, "Label", {0, 0}, kButtonSize, kButtonFont, caption).fontStyle = FontStyle::Bold;
    return rect.gameObject().AddComponent<Button>();
}

/// A panel's always-active root (the component goes here) and its hidden container, covered by a
/// shade that takes presses so nothing under the panel reacts.
struct PanelRoot {
    GameObject* root = nullptr;
    RectTransform* container = nullptr;
};

// The root stretches over the canvas and the container over the root, so the shade covers the
// whole screen. Callers must put their widgets under the container: anything placed directly on
// the root would stay visible while the panel is hidden.
PanelRoot MakePanel(Scene& scene, Transform& canvas, const char* name, Color shade) {
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, name);
    RectTransform& container = WidgetFactory::Stretch(scene, root, "Container");
    WidgetFactory::Picture(container, "", shade, true).type = ImageType::Simple;
    container.gameObject().SetActive(false);
    return {&root.gameObject(), &container};
}

Text& Title(Scene& scene, Transform& parent, const char* text, Color color) {
    Text& title = WidgetFactory::Label(scene, parent, "Title", {0, 260}, {1000, 140}, kTitleFont, text);
    title.fontStyle = FontStyle::Bold;
    title.color = color;
    return title;
}

void Hint(Scene& scene, Transform& parent, const char* text, float y) {
    WidgetFactory::Label(scene, parent, "Hint", {0, y}, {1000, 80}, kHintFont, text);
}

// Works for a panel type that has dependencyContainerSO, panelContainer and buttonHome, which
// UIDeath and LevelEndPanel both do. Waking must be held back until the fields below are set:
// Awake returns early on a null buttonHome, and the home button would then do nothing.
template <class Panel>
Panel& HomePanel(Scene& scene, Transform& canvas, const char* name, Color shade, const char* title, Color titleColor,
                 const char* hint, DependencyContainer* dependencies) {
    PanelRoot made = MakePanel(scene, canvas, name, shade);
    Title(scene, *made.container, title, titleColor);
    Hint(scene, *made.container, hint, 120);
    Button& home = PressButton(scene, *made.container, "ButtonHome", {0, -220}, "HOME");
    auto& panel = made.root->AddComponent<Panel>();
    panel.dependencyContainerSO = dependencies;
    // Show and Hide switch this object, so it must be the container; switching the root would also
    // deactivate the panel component.
    panel.panelContainer = &made.container->gameObject();
    panel.buttonHome = &home;
    return panel;
}

// Takes no dependency container because the back button only changes panels and does not move the
// hero.
ResultPanelController& BuildResult(Scene& scene, Transform& canvas) {
    PanelRoot made = MakePanel(scene, canvas, "ResultPanel", Palette::Shade);
    Title(scene, *made.container, "HUNT OVER", Palette::Gold);
    Hint(scene, *made.container, "Back to the hunt", 120);
    Button& back = PressButton(scene, *made.container, "BackButton", {0, -220}, "CONTINUE");
    auto& panel = made.root->AddComponent<ResultPanelController>();
    panel.panelContainer = &made.container->gameObject();
    panel.backButton = &back;
    return panel;
}

UIMiniGame& BuildMiniGame(Scene& scene, Transform& canvas) {
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, "MiniGamePanel");
    RectTransform& container = WidgetFactory::Stretch(scene, root, "Container");
    // Clear but hit: the swipe may start anywhere on the screen, over the monster.
    WidgetFactory::Picture(container, "", Palette::Clear, true).type = ImageType::Simple;
    // The trigger shares its object with the clear picture, so presses that hit the sheet reach
    // it, and it goes inactive with the container when the panel hides.
    auto& trigger = container.gameObject().AddComponent<EventTrigger>();
    // Anchored to the bottom centre and raised 260 units, so the badge keeps its distance from the
    // lower edge on screens of other heights.
    RectTransform& badge =
        WidgetFactory::Widget(scene, container, "HintBadge", {0, 260}, {620, 360}, {0.5f, 0.0f}, {0.5f, 0.0f});
    // Unlike the sheet, the badge picture is built not to take presses, so it does not get in the
    // way of a swipe that starts over it.
    WidgetFactory::Picture(badge, "panel_rounded", Palette::Shade, false);
    Text& arrow = WidgetFactory::Label(scene, badge, "Arrow", {0, 50}, {300, 200}, 180, "\u2193");
    arrow.color = Palette::Danger;
    WidgetFactory::Label(scene, badge, "Hint", {0, -110}, {600, 90}, 60, "SWIPE DOWN").fontStyle = FontStyle::Bold;
    container.gameObject().SetActive(false);

    auto& panel = root.gameObject().AddComponent<UIMiniGame>();
    panel.panelContainer = &container.gameObject();
    panel.eventTrigger = &trigger;
    return panel;
}

ChangeLocationPanel& BuildChangeLocation(Scene& scene, Transform& canvas, DependencyContainer* dependencies) {
    RectTransform& root = WidgetFactory::Stretch(scene, canvas, "ChangeLocationPanel");
    RectTransform& container = WidgetFactory::Stretch(scene, root, "Container");
    WidgetFactory::Picture(container, "", Palette::PanelGreen, true).type = ImageType::Simple;
    // The group's alpha applies to everything under the container, so the title, text and bar can
    // fade as one.
    auto& group = container.gameObject().AddComponent<CanvasGroup>();
    Text& title = WidgetFactory::Label(scene, container, "Title", {0, 200}, {900, 180}, 140, "HUNT");
    title.fontStyle = FontStyle::Bold;
    title.color = Palette::Gold;
    WidgetFactory::Label(scene, container, "Travelling", {0, -160}, {900, 80}, kHintFont, "Travelling...");

    const float padding = 12.0f;
    // The track is the full bar plus padding at both ends: 736 + 2 * 12 = 760 units.
    RectTransform& track = WidgetFactory::Widget(scene, container, "LoadingBar", {0, -260},
                                                 {PanelsBuilder::kLoadingBarWidth + 2 * padding, 64});
    WidgetFactory::Picture(track, "pill", Palette::Shade, false);
    // Anchored at the track's left middle with zero width, the fill starts empty and grows to the
    // right. At 736 units it ends at 12 + 736 = 748, which leaves the same 12 units free on the
    // right.
    RectTransform& fill =
        WidgetFactory::Widget(scene, track, "Fill", {padding, 0}, {0, 40}, {0.0f, 0.5f}, {0.0f, 0.5f});
    WidgetFactory::Picture(fill, "pill", Palette::Cyan, false);
    container.gameObject().SetActive(false);

    auto& panel = root.gameObject().AddComponent<ChangeLocationPanel>();
    panel.panelContainer = &container.gameObject();
    panel.dependencyContainerSO = dependencies;
    // The width of the fill, not of the padded track; passing 760 would run the full bar over the
    // right padding.
    panel.fillFullWidth = PanelsBuilder::kLoadingBarWidth;
    panel.loadingFill = &fill;
    panel.canvasGroup = &group;
    return panel;
}

}  // namespace

PanelsBuilder::Built PanelsBuilder::Build(const BuildContext& context) {
    Scene& scene = context.scene;
    DependencyContainer* dependencies = &context.dependencyContainer;
    // Lives until Build returns, so the components added below wake only after the builders have
    // set their references.
    Scene::BuildScope scope(scene);
    Built built;
    Canvas& panels = Canvas::Create(scene, "PanelsCanvas");
    panels.sortingOrder = kPanelsSortingOrder;
    built.panelsCanvas = &panels;
    built.death = &HomePanel<UIDeath>(scene, panels.transform(), "DeathPanel", Palette::DeathShade, "YOU DIED",
                                      Palette::Danger, "The hub will patch you up", dependencies);
    // The result panel and the level-end panel share the LevelResult type and the switcher shows
    // the first one registered: the result panel goes first, as LevelFinishAction expects it.
    built.result = &BuildResult(scene, panels.transform());
    built.levelEnd =
        &HomePanel<LevelEndPanel>(scene, panels.transform(), "LevelEndPanel", Palette::Shade, "LOCATION CLEARED",
                                  Palette::Gold, "Time to sell the trophies", dependencies);
    built.miniGame = &BuildMiniGame(scene, panels.transform());

    Canvas& changeLocation = Canvas::Create(scene, "ChangeLocationCanvas");
    changeLocation.sortingOrder = kChangeLocationSortingOrder;
    built.changeLocationCanvas = &changeLocation;
    built.changeLocation = &BuildChangeLocation(scene, changeLocation.transform(), dependencies);
    return built;
}

}  // namespace hunt
