/*
 * Fills one upgrade card from a property set and the player record, and carries out the purchase
 * when its button is pressed. Config caches level, price and values in members; SetUpgradeButton
 * and Buy then work from these, so Config has to run before either. Buy changes the record first
 * and then raises the window update, which lets listeners redraw from the new state. IsBusy marks
 * the card as in use from Config until Reserve.
 */
#include "game/ui/ItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/PlayerPropertySet.h"
#include "game/frame/ResourcesStorage.h"
#include "game/frame/VibrationController.h"
#include "game/fx/ParticleController.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/ui/UIUpgradeBuild.h"

namespace hunt {

namespace {

// The captions are authored with "{0}" and "{1}" placeholders.
std::string FormatCaption(std::string format, const std::string& arg0, const std::string& arg1) {
    // Handles "{0}" first, then "{1}", each time resuming behind the inserted text so that a value
    // cannot be matched again in its own pass. The format "{0} +{1}" with 10 and 2 gives "10 +2".
    for (const auto& [key, value] : {std::pair<std::string, const std::string&>{"{0}", arg0}, {"{1}", arg1}}) {
        for (std::size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size())) {
            format.replace(at, key.size(), value);
        }
    }
    return format;
}

void SetLabel(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

void ItemView::Config(const PlayerPropertySet& set, bool showTutorial, float delayToShow, bool firstShow) {
    IsBusy = true;
    gameObject().SetActive(true);

    PlayerData* record = playerStorageSO != nullptr ? playerStorageSO->ConcretePlayerData.get() : nullptr;
    currencyLevel = record != nullptr ? record->PlayerPropertiesValues.GetPropertyLevel(set.PlayerPropertyType)
                                      : PlayerPropertiesValues::kStartLevel;
    // The price and valueNext belong to the level above the current one: at level 3 both are read
    // for level 4.
    price = DependencyContainer::Round(static_cast<float>(set.GetPrice(currencyLevel + 1)));
    isMaxLevel = set.IsMaxLevel(currencyLevel);
    valueCurrency = set.GetValueByLevel(currencyLevel);
    valueNext = set.GetValueByLevel(currencyLevel + 1);

    ShowTutorialHand(showTutorial);
    // Kept by address for later presses, so the set has to outlive its use by this card.
    PropertySet = &set;
    IsTutorial = showTutorial;

    if (Image* icon = upgradeIcon.get()) icon->sprite = Sprite{set.PropertyIcon};
    SetLabel(titleText, set.Title);
    SetLabel(levelText, isMaxLevel ? std::string("MAX") : "lv " + std::to_string(currencyLevel));
    SetLabel(priceText, isMaxLevel ? std::string("-") : std::to_string(price));
    if (Image* payIcon = needResourceImage.get()) {
        const ResourcesStorage& resources =
            resourcesStorageSO != nullptr ? *resourcesStorageSO : ResourcesBuilder::BuiltInStorage();
        if (const Resource* resource = resources.Resources.GetResource(set.NeedResourceType)) {
            payIcon->sprite = resource->Icon;
            payIcon->color = resource->IconColor;
        }
    }
    // The second argument is the gain, not the next value: 10 now and 12 next give "10" and "2".
    // At the top level it reads "max".
    SetLabel(captionText, FormatCaption(set.CaptionFormatString, std::to_string(valueCurrency),
                                        isMaxLevel ? std::string("max") : std::to_string(valueNext - valueCurrency)));

    // Has to follow the assignments of price and isMaxLevel, which it reads.
    SetUpgradeButton(set, true);
    if (Button* button = buttonUpgrade.get()) {
        // Config can run many times on one card; without the clearing, a single press would buy
        // once per earlier call.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            Buy();
            VibrationController::Vibrate(kVibrationMs);
        });
    }

    if (firstShow) {
        // Drops an entrance still waiting out its delay, so two of them never move the same card.
        StopRoutine(entrance_);
        entrance_ = StartRoutine(DelayShow(delayToShow));
    }
}

void ItemView::SetUpgradeButton(const PlayerPropertySet& set, bool interactable) {
    Button* button = buttonUpgrade.get();
    if (button == nullptr) return;
    const PlayerData* record = playerStorageSO != nullptr ? playerStorageSO->ConcretePlayerData.get() : nullptr;
    const int held = record != nullptr ? record->PlayerInventory.GetResourceCount(set.NeedResourceType) : 0;
    // Holding exactly the price is enough: 50 held against a price of 50 enables the button, 49
    // does not. Without a record the held count is 0.
    button->interactable = interactable && held >= price && !isMaxLevel;
}

void ItemView::Buy() {
    if (PropertySet == nullptr || playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return;
    PlayerData& record = *playerStorageSO->ConcretePlayerData;
    const PlayerPropertyType type = PropertySet->PlayerPropertyType;
    // Level and price both come from the last Config, so the player gets the level and pays the
    // amount the card showed. The button's interactable state is what keeps presses away when the
    // price is not held or no level is left.
    record.PlayerPropertiesValues.UpgradeProperty(type, currencyLevel + 1);
    record.PlayerInventory.DropResource(PropertySet->NeedResourceType, price);
    IsTutorial = false;
    ShowTutorialHand(false);
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(type);
    // Raised after the level and the resource have changed, so a listener reading the record sees
    // the result of the purchase.
    UIUpgradeBuild::OnUpdateWindowAction.Raise(ViewType, false);
    const PlayerController* hero =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    if (hero != nullptr) {
        const Transform& t = hero->transform();
        // The effect plays 0.15 units from the hero's position along its own up direction.
        ParticleController::PlayParticleAction.Raise(t.position() + t.up() * 0.15f, ParticleType::PlayerUpgrade);
    }
}

void ItemView::Reserve() {
    gameObject().SetActive(false);
    IsBusy = false;
}

void ItemView::ShowTutorialHand(bool show) {
    if (GameObject* hand = tutorialHand.get()) hand->SetActive(show);
}

Routine ItemView::DelayShow(float delay) {
    RectTransform* body = container.get();
    if (body == nullptr) co_return;
    // Moved to the start position before the wait, so the card does not sit at its final place
    // during the delay.
    body->anchoredPosition = Vector2(0.0f, kEnterFromY);
    co_await WaitSeconds(delay);
    // Fetched again because the container may have been destroyed during the wait.
    body = container.get();
    if (body == nullptr) co_return;
    Tweens::Kill(body);
    // The card first runs to kOvershootY, and only on completion does a second tween bring it to
    // its resting Y of 0.
    DOAnchorPosY(*body, kOvershootY, kEnterDuration).OnComplete([ref = Ref<RectTransform>(body)] {
        if (RectTransform* settled = ref.get()) DOAnchorPosY(*settled, 0.0f, kSettleDuration);
    });
}

}  // namespace hunt
