/*
 * Runs the upgrade window from opening to closing, with rows taken from a pool that grows on
 * demand. Awake has to come first, since it fills the pool and binds the buttons. Show only sets
 * the starting pose and asks for the store camera; OpenAfterCamera then slides the body in and
 * calls LoadWindow, which also serves the page buttons and OnUpdateWindowAction. LoadWindow
 * reserves the rows already made, then configures one per property of the page, while the tutorial
 * tests decide which row gets the hand and which buttons are disabled.
 */
#include "game/ui/UIUpgradeBuild.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/frame/VibrationController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PageNotifields.h"

namespace hunt {

UIUpgradeBuild::~UIUpgradeBuild() { UIController::Remove(this); }

void UIUpgradeBuild::Awake() {
    Init();
    InitPool();
    PrepareButtons();
}

void UIUpgradeBuild::OnEnable() {
    // Paired with the Clear in OnDisable, so switching the component off and on again leaves one
    // subscription rather than two.
    subscriptions_.Add(OnUpdateWindowAction,
                       [this](ItemView::UpgradeType page, bool first) { LoadWindow(page, first); });
}

void UIUpgradeBuild::OnDisable() { subscriptions_.Clear(); }

void UIUpgradeBuild::InitPool() {
    for (int i = 0; i < kPooledPairs; ++i) {
        CreateNewItem(ItemView::UpgradeType::Personal);
        CreateNewItem(ItemView::UpgradeType::Upgrade);
    }
}

ItemView* UIUpgradeBuild::CreateNewItem(ItemView::UpgradeType type) {
    for (const ItemTemplate& entry : itemTemplates) {
        if (entry.ViewType != type || !entry.rowTemplate.valid()) continue;
        // Without a layout container the rows hang directly under this component's own transform.
        Transform* parent =
            itemsExchangeContainer ? static_cast<Transform*>(itemsExchangeContainer.get()) : &transform();
        GameObject& row = entry.rowTemplate.Instantiate(scene(), parent);
        ItemView* item = row.GetComponent<ItemView>();
        HUNT_ASSERT(item != nullptr, "an upgrade row template must put an ItemView on its root");
        item->ViewType = type;
        itemUpgrades.push_back(item);
        // Reserved just as LoadWindow does with existing rows, so a new row starts in the same
        // state as a reused one.
        item->Reserve();
        return item;
    }
    return nullptr;
}

// The two kinds of row are not interchangeable, so the search matches the kind as well as IsBusy.
// With the five pooled rows of a kind all busy, a sixth request falls through to CreateNewItem,
// and the extra row stays in the pool. The result is null when a new row is needed and no template
// can make it.
ItemView* UIUpgradeBuild::GetFreeItem(ItemView::UpgradeType type) {
    for (ItemView* item : itemUpgrades) {
        if (!item->IsBusy && item->ViewType == type) return item;
    }
    return CreateNewItem(type);
}

void UIUpgradeBuild::PrepareButtons() {
    if (Button* close = buttonClose.get()) {
        // Cleared first, so that running this again does not leave two close handlers on one
        // button.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { CloseWindow(); });
    }
    for (PageButton& pageButton : pageButtons) {
        // Copied, so the handler holds the page value and not a reference into pageButtons, whose
        // elements move if the vector reallocates.
        const ItemView::UpgradeType page = pageButton.ButtonType;
        pageButton.SetListner([this, page] {
            LoadWindow(page, true);
            VibrationController::Vibrate(kVibrationMs);
        });
    }
}

void UIUpgradeBuild::CloseWindow() {
    PlayerController* hero = dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    if (hero != nullptr && hero->AnimationController) {
        if (Animator* animator = hero->AnimationController->animationStateMachine.get()) animator->Rebind();
    }
    VibrationController::Vibrate(kVibrationMs);
    // Hide is not called directly: closing is a request to show the game panel alone, sent
    // together with the camera's return.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    CineCameraController::ChangeCameraAction.Raise(CameraType::GameCamera, kCameraBlend, nullptr);
}

void UIUpgradeBuild::Show() {
    if (GameObject* root = panelContainer.get()) root->SetActive(true);
    // Back to the closed pose, so the fade and the slide start from the same place on each
    // opening.
    if (Image* background = imageBackground.get()) background->color = colorBackgroundHide;
    if (RectTransform* window = windowTransform.get()) window->anchoredPosition = Vector2(0.0f, kHiddenY);
    PlayerController* hero = dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    // Follow only: the store shot keeps its angle and holds the hero above the window.
    CineCameraController::ChangeCameraTargetAction.Raise(
        CameraType::Store, hero != nullptr ? &hero->transform() : nullptr, FollowType::Follow);
    // The window waits for the camera: with no rig listening it stays away.
    CineCameraController::ChangeCameraAction.Raise(CameraType::Store, kCameraBlend, [self = Ref<UIUpgradeBuild>(this)] {
        // The window may be destroyed while the camera blends, so the Ref is resolved again before
        // use.
        if (UIUpgradeBuild* window = self.get()) window->OpenAfterCamera();
    });
}

void UIUpgradeBuild::OpenAfterCamera() {
    if (Image* background = imageBackground.get()) {
        // Killed before the new fade starts, or one still running from Hide would drive the same
        // colour.
        Tweens::Kill(background);
        DOColor(*background, colorBackgroundShow, animationDuration);
    }
    if (RectTransform* window = windowTransform.get()) {
        Tweens::Kill(window);
        DOAnchorPosY(*window, 0.0f, animationDuration);
    }
    LoadWindow(ItemView::UpgradeType::Upgrade, true);
}

void UIUpgradeBuild::Hide() {
    GameObject* root = panelContainer.get();
    if (root == nullptr || !root->activeSelf()) return;  // already away
    if (Image* background = imageBackground.get()) {
        Tweens::Kill(background);
        DOColor(*background, colorBackgroundHide, animationDuration);
    }
    RectTransform* window = windowTransform.get();
    if (window == nullptr) {
        // With no body there is no slide whose end could switch the panel off, so it happens at
        // once.
        root->SetActive(false);
        return;
    }
    Tweens::Kill(window);
    // The panel stays active until the slide ends, or the exit would not be seen; the fade takes
    // the same animationDuration. The callback captures the container's Ref and not this, so it
    // does not depend on the component still existing.
    DOAnchorPosY(*window, kHiddenY, animationDuration).OnComplete([container = panelContainer] {
        if (GameObject* away = container.get()) away->SetActive(false);
    });
}

const std::vector<PlayerPropertyType>& UIUpgradeBuild::PageProperties(ItemView::UpgradeType page) const {
    return page == ItemView::UpgradeType::Upgrade ? upgradePlayerProperties : personalPlayerProperties;
}

void UIUpgradeBuild::LoadWindow(ItemView::UpgradeType _type, bool first) {
    currencyPage = _type;
    for (PageButton& pageButton : pageButtons) {
        pageButton.Show(false, PageNotified(pageButton.ButtonType), AvialableTutorialHandByPage(pageButton.ButtonType));
    }
    // The selected page never shows a hand; this later Show replaces the tweens started above.
    for (PageButton& pageButton : pageButtons) {
        if (pageButton.ButtonType == _type) pageButton.Show(true, PageNotified(_type), false);
    }

    const std::vector<PlayerPropertyType>& list = PageProperties(_type);
    // Has to precede the GetFreeItem calls below, so that rows used by the previous load can be
    // handed out again instead of new ones being made.
    for (ItemView* item : itemUpgrades) item->Reserve();

    bool tutorialInList = false;
    for (PlayerPropertyType property : list) {
        if (AvialableTutorialHandByProperty(property)) {
            tutorialInList = true;
            break;
        }
    }

    const Balance* balance = gameStorageSO != nullptr ? &gameStorageSO->GameParameters().Balance : nullptr;
    float delay = 0.0f;
    for (PlayerPropertyType property : list) {
        const PlayerPropertySet* set = balance != nullptr ? balance->GetPropertySet(property) : nullptr;
        ItemView* item = GetFreeItem(_type);
        // A skipped property adds no delay, so the rows that do appear enter evenly: at 0, 0.15
        // and 0.3 seconds for three of them.
        if (item == nullptr || set == nullptr) continue;
        const bool hand = AvialableTutorialHandByProperty(property);
        item->Config(*set, hand, delay, first);
        delay += kRowStagger;
    }

    if (tutorialInList) {
        // A second pass, because the rows to disable can stand before the tutorial row as well as
        // after it.
        for (ItemView* item : itemUpgrades) {
            if (!item->IsTutorial && item->PropertySet != nullptr) item->SetUpgradeButton(*item->PropertySet, false);
        }
    }
}

bool UIUpgradeBuild::PageNotified(ItemView::UpgradeType page) const {
    // PageProperties answers with the personal list for any value but Upgrade, so other kinds are
    // turned away before the lookup.
    if (page != ItemView::UpgradeType::Upgrade && page != ItemView::UpgradeType::Personal) return false;
    return InListCanPay(PageProperties(page));
}

bool UIUpgradeBuild::InListCanPay(const std::vector<PlayerPropertyType>& list) const {
    const PageNotifields* notifields = pageNotifields.get();
    if (notifields == nullptr) return false;
    for (PlayerPropertyType property : list) {
        if (notifields->CanPay(property)) return true;
    }
    return false;
}

bool UIUpgradeBuild::AvialableTutorialHandByPage(ItemView::UpgradeType page) {
    for (PlayerPropertyType property : PageProperties(page)) {
        if (AvialableTutorialHandByProperty(property)) return true;
    }
    return false;
}

bool UIUpgradeBuild::AvialableTutorialHandByProperty(PlayerPropertyType p) {
    // Cleared on each call, so the field answers for the last property tested and not for a whole
    // page. This write is also why the tutorial tests are not const.
    showTutorial = false;
    // The hand follows the tutorial's upgrade step; no tutorial controller means no tutorial.
    const TutorialController* tutorial =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    if (tutorial == nullptr) return showTutorial;
    const auto [active, property] = tutorial->GetCurrencyTargetProperty();
    if (!active || property != p) return showTutorial;
    const Balance* balance = gameStorageSO != nullptr ? &gameStorageSO->GameParameters().Balance : nullptr;
    const PlayerPropertySet* set = balance != nullptr ? balance->GetPropertySet(p) : nullptr;
    if (set == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return showTutorial;
    const PlayerData& record = *playerStorageSO->ConcretePlayerData;
    // The price that counts is the next level's: a property at level 2 is compared with the
    // rounded GetPrice(3), and holding exactly that many coins is enough.
    const int level = record.PlayerPropertiesValues.GetPropertyLevel(p);
    // Coins, whatever the row names as payment: the tutorial's step is bought with coins.
    showTutorial = record.PlayerInventory.GetResourceCount(ResourceType::Coin) >=
                   DependencyContainer::Round(static_cast<float>(set->GetPrice(level + 1)));
    return showTutorial;
}

}  // namespace hunt
