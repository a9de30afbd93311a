/*
 * Assembles the upgrade window in code: canvas, dimming background, sliding body, page buttons,
 * row list and the templates from which rows are made later. Build creates the widgets first and
 * then hands them to one UIUpgradeBuild component, all within a single build scope, so the
 * component finds its references set when it wakes. The row templates run only when that component
 * instantiates them, which is why they carry their own copies of the storage pointers. The
 * finished tree is left in the same closed pose that the window's Show starts from.
 */
#include "game/ui/UpgradeWindowBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/ui/ItemView.h"
#include "game/ui/PageNotifields.h"
#include "game/ui/UIUpgradeBuild.h"

namespace hunt {

namespace {

// The HUD's palette: dark green glass, green buttons, gold for coins and the selection.

constexpr Vector2 kTopLeft{0.0f, 1.0f};
// These points are passed twice, as anchor and as pivot, so an offset measures the gap from the
// parent's edge to the widget's own matching edge. With kTopRight, {-20, -20} leaves 20 units free
// at the top and at the right.
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kTopCenter{0.5f, 1.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kRight{1.0f, 0.5f};
constexpr Vector2 kCenter{0.5f, 0.5f};

// A sheet over the lower part of the screen: the top bar with the coins and the hero in the store
// shot stay in sight while the player shops.
constexpr Vector2 kWindowSize{1000.0f, 1120.0f};
// Two rows and the 24 unit gap take 280 + 24 + 280 = 584 units of the 740 unit list; a third would
// need 888 and run past its end.
constexpr float kRowHeight = 280.0f;

GameObject& Hand(Scene& scene, Transform& parent, Vector2 position) {
    RectTransform& hand = WidgetFactory::Widget(scene, parent, "TutorialHand", position, {110, 110});
    WidgetFactory::Picture(hand, "hand", Color::white()).type = ImageType::Simple;
    // Hands start hidden, so none shows before the tutorial test has asked for it.
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

// One row: icon on the left, title and level over the caption, the buy button on the right.
Template RowTemplate(ItemView::UpgradeType type, PlayerStorage* playerStorage, DependencyContainer* dependencies,
                     const ResourcesStorage* resources) {
    const char* name = type == ItemView::UpgradeType::Upgrade ? "ItemUpgrade" : "ItemPersonal";
    // Captures by value because the builder runs on each Instantiate, long after this function has
    // returned. The name can be kept as a bare pointer since both choices are string literals.
    return Template(name, [=](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = CreateUIObject(scene, name, parent);
        auto& rootRect = static_cast<RectTransform&>(root.transform());
        // 940 units wide, the same as the list, which leaves 30 units on either side of the window
        // body.
        rootRect.sizeDelta = Vector2(kWindowSize.x - 60.0f, kRowHeight);
        auto& layout = root.AddComponent<LayoutElement>();
        // The list does not force its children to expand, so the row states the height it wants
        // here.
        layout.preferredHeight = kRowHeight;

        RectTransform& body = WidgetFactory::Stretch(scene, rootRect, "Container");
        WidgetFactory::Picture(body, "panel", Palette::PanelRow);
        RectTransform& icon = WidgetFactory::Widget(scene, body, "Icon", {30, 0}, {180, 180}, kLeft, kLeft);
        Image& iconImage = WidgetFactory::Picture(icon, "circle", Color::white());
        iconImage.type = ImageType::Simple;
        iconImage.preserveAspect = true;
        // Title and level share the line left of the buy button, which starts 290 units from the right.
        Text& title = WidgetFactory::Label(scene, body, "Title", {240, -30}, {260, 70}, 46, "", TextAnchor::MiddleLeft,
                                           kTopLeft, kTopLeft);
        // The title spans 240 to 500 and the level 505 to 645, just short of the buy button's left
        // edge at 940 - 290 = 650. Widening any of the three means moving the others.
        Text& level = WidgetFactory::Label(scene, body, "Level", {505, -30}, {140, 70}, 40, "", TextAnchor::MiddleLeft,
                                           kTopLeft, kTopLeft);
        level.color = Palette::Gold;
        Text& caption = WidgetFactory::Label(scene, body, "Caption", {240, -110}, {400, 140}, 34, "",
                                             TextAnchor::UpperLeft, kTopLeft, kTopLeft);
        caption.color = Palette::Caption;
        caption.wrap = true;

        RectTransform& buy = WidgetFactory::Widget(scene, body, "BuyButton", {-30, 0}, {260, 150}, kRight, kRight);
        // The last argument makes the picture take presses; the row's other pictures leave it out,
        // so the button is the pressable part.
        WidgetFactory::Picture(buy, "button", Palette::Accept, true);
        Button& buyButton = buy.gameObject().AddComponent<Button>();
        RectTransform& coin = WidgetFactory::Widget(scene, buy, "NeedResource", {25, 0}, {70, 70}, kLeft, kLeft);
        Image& coinImage = WidgetFactory::Picture(coin, "coin", Color::white());
        coinImage.type = ImageType::Simple;
        Text& price = WidgetFactory::Label(scene, buy, "Price", {-20, 0}, {150, 90}, 48, "", TextAnchor::MiddleRight,
                                           kRight, kRight);
        GameObject& hand = Hand(scene, buy, {60, -60});

        // Both branches are cast to ItemView because a conditional expression needs one common
        // type, and the two components are different classes. The component chosen must agree with
        // the ViewType set below, by which the pool looks rows up.
        ItemView& item = type == ItemView::UpgradeType::Upgrade
                             ? static_cast<ItemView&>(root.AddComponent<ItemUpgrade>())
                             : static_cast<ItemView&>(root.AddComponent<ItemPersonal>());
        item.playerStorageSO = playerStorage;
        item.resourcesStorageSO = resources;
        item.dependencyContainerSO = dependencies;
        item.ViewType = type;
        item.container = &body;
        item.buttonUpgrade = &buyButton;
        item.tutorialHand = &hand;
        item.upgradeIcon = &iconImage;
        item.titleText = &title;
        item.levelText = &level;
        item.priceText = &price;
        item.captionText = &caption;
        item.needResourceImage = &coinImage;
        return root;
    });
}

// A page button in a holder whose layout lets the button's preferred height grow when selected.
PageButton MakePageButton(Scene& scene, Transform& parent, ItemView::UpgradeType type, float x, const char* caption) {
    PageButton page;
    page.ButtonType = type;
    RectTransform& holder = WidgetFactory::Widget(scene, parent, caption, {x, 0}, {440, 140}, kCenter, kCenter);
    auto& stack = holder.gameObject().AddComponent<VerticalLayoutGroup>();
    // Aligned to the bottom, so a selected button grows upward from a fixed lower edge and not
    // down into the list.
    stack.childAlignment = TextAnchor::LowerCenter;
    stack.childForceExpandHeight = false;

    GameObject& buttonObject = CreateUIObject(scene, "Button", &holder);
    auto& buttonRect = static_cast<RectTransform&>(buttonObject.transform());
    WidgetFactory::Picture(buttonRect, "button", page.colorDefault, true);
    auto& element = buttonObject.AddComponent<LayoutElement>();
    // The starting height, colour and font size come from the PageButton's own defaults, so the
    // button already looks unselected before the first LoadWindow.
    element.preferredHeight = static_cast<float>(page.layoutHeightDefault);
    Button& button = buttonObject.AddComponent<Button>();
    Text& label = WidgetFactory::Label(scene, buttonRect, "Label", {0, 0}, {420, 100},
                                       static_cast<float>(page.fontSizeDefault), caption);
    label.color = page.textDefault;

    RectTransform& mark =
        WidgetFactory::Widget(scene, buttonRect, "Notify", {-10, -10}, {48, 48}, kTopRight, kTopRight);
    WidgetFactory::Picture(mark, "circle", Palette::Danger).type = ImageType::Simple;
    // Hidden until a page load finds something on this page that can be paid for.
    mark.gameObject().SetActive(false);

    page.button = &button;
    page.buttonText = &label;
    page.layoutElement = &element;
    page.notifyTransform = &mark.gameObject();
    page.handTransform = &Hand(scene, buttonRect, {0, -70});
    return page;
}

}  // namespace

UpgradeWindowBuilder::Built UpgradeWindowBuilder::Build(const BuildContext& context) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    DependencyContainer* dependencies = &context.dependencyContainer;
    const ResourcesStorage* resources = &context.resources;
    // Holds back waking until Build returns. Without it the window could wake as soon as it is
    // added, with itemTemplates still empty, and CreateNewItem would make no pooled rows.
    Scene::BuildScope scope(scene);
    Canvas& canvas = Canvas::Create(scene, "UpgradeCanvas");
    canvas.sortingOrder = kSortingOrder;
    canvas.referenceResolution = Canvas::kReferenceResolution;

    RectTransform& panel = WidgetFactory::Stretch(scene, canvas.transform(), "UpgradePanel");
    RectTransform& dim = WidgetFactory::Stretch(scene, panel, "Background");
    // Takes presses, so nothing under the window reacts while it is open.
    Image& background = WidgetFactory::Picture(dim, "white", Color{0, 0, 0, 0}, true);
    background.type = ImageType::Simple;

    // Anchor and pivot both sit at the bottom centre, so anchored Y 0 rests the body on the
    // screen's lower edge. At kHiddenY its top is at -2000 + 1120 = -880, well out of sight.
    RectTransform& window =
        WidgetFactory::Widget(scene, panel, "Window", {0, 0}, kWindowSize, {0.5f, 0.0f}, {0.5f, 0.0f});
    WidgetFactory::Picture(window, "panel", Palette::WithAlpha(Palette::PanelGreen, 0.94f), true);
    Text& title = WidgetFactory::Label(scene, window, "Title", {0, -40}, {700, 100}, 72, "SMITHY",
                                       TextAnchor::MiddleCenter, kTopCenter, kTopCenter);
    title.color = Palette::Gold;

    RectTransform& close =
        WidgetFactory::Widget(scene, window, "CloseButton", {-20, -20}, {140, 140}, kTopRight, kTopRight);
    WidgetFactory::Picture(close, "button", Palette::Button, true);
    WidgetFactory::Label(scene, close, "Label", {0, 0}, {140, 140}, 72, "X");
    Button& closeButton = close.gameObject().AddComponent<Button>();

    // The tabs cover 180 to 320 units from the top, below the close button, which ends at 160, and
    // above the list, which starts at 350.
    RectTransform& tabs = WidgetFactory::Widget(scene, window, "Pages", {0, -180}, {940, 140}, kTopCenter, kTopCenter);
    std::vector<PageButton> pages;
    // Holders 440 wide centred at -235 and 235 span -455 to -15 and 15 to 455, a 30 unit gap
    // inside the 940 unit strip.
    pages.push_back(MakePageButton(scene, tabs, ItemView::UpgradeType::Upgrade, -235, "UPGRADE"));
    pages.push_back(MakePageButton(scene, tabs, ItemView::UpgradeType::Personal, 235, "PERSONAL"));

    // Starting at 350 with a height of 1120 - 380 = 740, the list ends 30 units above the window's
    // lower edge.
    RectTransform& list = WidgetFactory::Widget(
        scene, window, "Items", {0, -350}, {kWindowSize.x - 60.0f, kWindowSize.y - 380.0f}, kTopCenter, kTopCenter);
    auto& rows = list.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.spacing = 24.0f;
    rows.childAlignment = TextAnchor::UpperCenter;
    rows.childForceExpandHeight = false;

    GameObject& notifieldsObject = scene.CreateGameObject("PageNotifields", &panel);
    auto& notifields = notifieldsObject.AddComponent<PageNotifields>();
    notifields.playerStorageSO = playerStorage;
    notifields.gameStorageSO = gameStorage;

    // Sits on the canvas object and not on the panel, so the component stays active and keeps its
    // subscription while the panel is switched off.
    auto& upgrade = canvas.gameObject().AddComponent<UIUpgradeBuild>();
    upgrade.panelContainer = &panel.gameObject();
    upgrade.gameStorageSO = gameStorage;
    upgrade.dependencyContainerSO = dependencies;
    upgrade.playerStorageSO = playerStorage;
    // Each list stays within the five pooled rows of its kind, so opening either page needs no new
    // rows. The order here is the order in which rows are configured.
    upgrade.upgradePlayerProperties = {PlayerPropertyType::AttackForce, PlayerPropertyType::FindRange};
    upgrade.personalPlayerProperties = {PlayerPropertyType::BagSize};
    upgrade.buttonClose = &closeButton;
    // Each entry's kind must match the kind given to its RowTemplate, since CreateNewItem selects
    // by the entry and then stamps that kind on the row.
    upgrade.itemTemplates = {
        {ItemView::UpgradeType::Upgrade,
         RowTemplate(ItemView::UpgradeType::Upgrade, playerStorage, dependencies, resources)},
        {ItemView::UpgradeType::Personal,
         RowTemplate(ItemView::UpgradeType::Personal, playerStorage, dependencies, resources)},
    };
    upgrade.itemsExchangeContainer = &list;
    upgrade.imageBackground = &background;
    upgrade.windowTransform = &window;
    upgrade.pageNotifields = &notifields;
    upgrade.pageButtons = std::move(pages);
    // A light dim: the coin counter above the sheet stays readable.
    upgrade.colorBackgroundShow = Color{0.0f, 0.0f, 0.0f, 0.3f};
    // Uses the window's own hide colour, so the first fade starts from the same value as later
    // ones.
    background.color = upgrade.colorBackgroundHide;
    window.anchoredPosition = Vector2(0.0f, UIUpgradeBuild::kHiddenY);
    // Only the panel is switched off. Hide takes an inactive panel as already closed, so a Hide
    // before the first Show does nothing.
    panel.gameObject().SetActive(false);
    return {&canvas, &upgrade};
}

}  // namespace hunt
