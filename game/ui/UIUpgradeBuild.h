// The upgrade window: the hub's store panel. Two pages (Upgrade, Personal) each list a fixed set
// of hero properties as rows (ItemView); buying a row raises that property by one level, takes
// its price and announces it on OnUpgradePlayerPropertyAction. The window opens beside the game
// panel once the store camera has taken over, always on the Upgrade page; the close button shows
// the game panel alone again. While the tutorial points at an affordable property, its row shows a
// hand and every other row of the page is disabled.
//
// Lifecycle: a scene component; on creation (Awake) it registers as the UpgradeBuild panel,
// makes its ten pooled rows (Personal and Upgrade alternating) and binds its buttons. It leaves
// the panel list when destroyed. Listens to OnUpdateWindowAction while enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/IInterfacePanel.h"
#include "game/types/PlayerPropertyType.h"
#include "game/ui/ItemView.h"
#include "game/ui/PageButton.h"

namespace hunt {

class Button;
class DependencyContainer;
class GameObject;
class GameStorage;
class Image;
class PageNotifields;
class PlayerStorage;
class RectTransform;

/// A row template and the kind of row it makes.
struct ItemTemplate {
    ItemView::UpgradeType ViewType = ItemView::UpgradeType::Upgrade;
    /// Builds a row whose root carries an ItemView of ViewType.
    Template rowTemplate;
};

class UIUpgradeBuild : public Component, public IInterfacePanel, public UIUpgradeBuildEvents {
public:
    /// Anchored Y of the window body while away (canvas units).
    static constexpr float kHiddenY = -2000.0f;
    /// Seconds of the store camera's blend, and between two rows' entrances.
    static constexpr float kCameraBlend = 0.5f;
    static constexpr float kRowStagger = 0.15f;
    /// Rows of each kind made up front.
    static constexpr int kPooledPairs = 5;
    static constexpr int kVibrationMs = 20;

    UIPanelType uiPanelType = UIPanelType::UpgradeBuild;
    Ref<GameObject> panelContainer;
    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    /// Seconds of the background fade and the window slide.
    float animationDuration = 0.6f;
    Color colorBackgroundShow{0.0f, 0.0f, 0.0f, 0.6f};
    Color colorBackgroundHide{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<PlayerPropertyType> upgradePlayerProperties;
    std::vector<PlayerPropertyType> personalPlayerProperties;
    Ref<Button> buttonClose;
    ItemView::UpgradeType currencyPage = ItemView::UpgradeType::Upgrade;
    std::vector<ItemTemplate> itemTemplates;
    /// The layout list that receives the rows.
    Ref<RectTransform> itemsExchangeContainer;
    Ref<Image> imageBackground;
    /// The sliding window body: anchored Y 0 when open, kHiddenY when away.
    Ref<RectTransform> windowTransform;
    Ref<PageNotifields> pageNotifields;
    std::vector<PageButton> pageButtons;
    /// Result of the last tutorial-hand test (scratch).
    bool showTutorial = false;
    /// Every row made so far, both kinds, in creation order.
    std::vector<ItemView*> itemUpgrades;

    ~UIUpgradeBuild() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;

    void LoadWindow(ItemView::UpgradeType _type, bool first);
    bool PageNotified(ItemView::UpgradeType page) const;
    bool AvialableTutorialHandByPage(ItemView::UpgradeType page);
    bool AvialableTutorialHandByProperty(PlayerPropertyType p);
    bool InListCanPay(const std::vector<PlayerPropertyType>& list) const;
    void InitPool();
    /// Null when no template makes that kind.
    ItemView* CreateNewItem(ItemView::UpgradeType type);
    ItemView* GetFreeItem(ItemView::UpgradeType type);
    void PrepareButtons();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "UIUpgradeBuild"; }

private:
    const std::vector<PlayerPropertyType>& PageProperties(ItemView::UpgradeType page) const;
    void OpenAfterCamera();
    void CloseWindow();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
