// One row of the upgrade window: a hero property with its icon, title, level, caption (current
// value and the gain of the next level), the price of the next level and a buy button.
// ItemUpgrade rows sit on the Upgrade page, ItemPersonal rows on the Personal page.
//
// Lifecycle: rows are copies of the window's row templates, pooled by the window (never
// destroyed). A row is busy from Config until the next Reserve (which hides it). Buy raises the
// window's two channels; the row keeps no subscriptions of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/types/UpgradeType.h"

namespace hunt {

class Button;
class DependencyContainer;
class GameObject;
class Image;
class PlayerPropertySet;
class PlayerStorage;
class RectTransform;
class ResourcesStorage;
class Text;

class ItemView : public Component {
public:
    /// Names both the pages of the upgrade window and the two kinds of row.
    using UpgradeType = hunt::UpgradeType;

    /// Anchored Y (canvas units) the row body enters from, its overshoot and the two legs' seconds.
    static constexpr float kEnterFromY = -1240.0f;
    static constexpr float kOvershootY = 32.0f;
    static constexpr float kEnterDuration = 0.3f;
    static constexpr float kSettleDuration = 0.1f;
    /// Milliseconds of the buy button's vibration.
    static constexpr int kVibrationMs = 20;

    PlayerStorage* playerStorageSO = nullptr;
    /// Resource icons; null uses ResourcesBuilder::BuiltInStorage().
    const ResourcesStorage* resourcesStorageSO = nullptr;
    /// Gives the hero's position for the upgrade effect.
    DependencyContainer* dependencyContainerSO = nullptr;

    bool IsBusy = false;
    UpgradeType ViewType = UpgradeType::Upgrade;
    Ref<RectTransform> container;
    Ref<Button> buttonUpgrade;
    Ref<GameObject> tutorialHand;
    Ref<Image> upgradeIcon;
    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<Text> priceText;
    Ref<Text> captionText;
    Ref<Image> needResourceImage;

    int currencyLevel = 0;
    /// Price of the next level, rounded to 5.
    int price = 0;
    bool isMaxLevel = false;
    int valueCurrency = 0;
    int valueNext = 0;
    bool IsTutorial = false;
    /// Balance record of the shown property (owned by the balance); null until Config.
    const PlayerPropertySet* PropertySet = nullptr;

    /// Fills the row from the balance and the player's level; with `firstShow` it slides in after
    /// `delayToShow` seconds.
    virtual void Config(const PlayerPropertySet& propertySet, bool showTutorial, float delayToShow, bool firstShow);
    /// Stores the next level and takes the price; does not test affordability again (the
    /// button's interactable state is the gate).
    virtual void Buy();

    void SetUpgradeButton(const PlayerPropertySet& set, bool interactable);
    /// Frees and hides the row.
    void Reserve();
    void ShowTutorialHand(bool show);
    Routine DelayShow(float delay);

    const char* TypeName() const override { return "ItemView"; }

private:
    RoutineHandle entrance_;
};

class ItemUpgrade : public ItemView {
public:
    void Config(const PlayerPropertySet& propertySet, bool showTutorial, float delayToShow, bool firstShow) override {
        ItemView::Config(propertySet, showTutorial, delayToShow, firstShow);
    }
    const char* TypeName() const override { return "ItemUpgrade"; }
};

class ItemPersonal : public ItemView {
public:
    const char* TypeName() const override { return "ItemPersonal"; }
};

}  // namespace hunt
