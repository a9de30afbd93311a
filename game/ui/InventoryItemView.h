// One row of the HUD's resource list: the resource's icon and its count, which rolls to a new
// value and shakes when it changes, and a "+n" label that pops up over the row.
//
// Lifecycle: a scene component on the row's object, listed in InventoryList::inventoryItems. It
// starts hidden (the row deactivates itself when it wakes, unless Config already showed it) and is
// shown by the list's refresh passes once the player holds some of its resource.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/player/InventoryItem.h"
#include "game/types/ResourceType.h"

namespace hunt {

class Image;
class RectTransform;
class ResourcesStorage;
class Text;

class InventoryItemView : public Component {
public:
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;

    /// Where the icon comes from; null keeps the icon the row was built with.
    const ResourcesStorage* resourcesStorageSO = nullptr;
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    Ref<Image> iconImage;
    Ref<Text> countText;
    Ref<RectTransform> movementResourceContainer;
    Ref<Text> movementResourceText;
    /// "{0}" is replaced by the count; rich text.
    std::string countFormat = "<size=40>x</color>{0}";
    /// The running roll of the count.
    Tween countTween;
    /// The count the label shows (mid-roll: the value reached so far).
    int currencyCount = 0;

    /// Shows the row with `item`'s count, rolling towards it when it differs from the one shown.
    void Config(const InventoryItem& item);
    void Hide();
    /// Pops up "+count" (or "-n") over the row and fades it out.
    void ShowResourceMovement(int count);

    std::string FormatCount(int count) const;

    void Awake() override;
    const char* TypeName() const override { return "InventoryItemView"; }

private:
    Tween movementTween_;
    bool configured_ = false;
};

}  // namespace hunt
