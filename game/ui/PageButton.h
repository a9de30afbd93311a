// One page button of the upgrade window with its selected / unselected look (colours, height,
// font size, all animated) and its two marks: "something here can be bought" and the tutorial hand.
//
// A plain record held by the window (not a component); its widgets belong to the window's tree.
// The three tweens are the running ones, replaced by each Show.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "game/ui/ItemView.h"

namespace hunt {

class Button;
class GameObject;
class Image;
class LayoutElement;
class Text;

class PageButton {
public:
    static constexpr float kColorDuration = 0.5f;
    static constexpr float kSizeDuration = 0.3f;

    ItemView::UpgradeType ButtonType = ItemView::UpgradeType::Upgrade;
    Ref<Button> button;
    Ref<Text> buttonText;
    /// Its preferred height is animated.
    Ref<LayoutElement> layoutElement;
    Ref<GameObject> notifyTransform;
    Ref<GameObject> handTransform;
    /// Canvas units; the interacted values are the selected page's.
    int layoutHeightDefault = 110;
    int layoutHeightInteracted = 130;
    int fontSizeDefault = 44;
    int fontSizeInteracted = 54;
    Color colorInteractable{0.98f, 0.78f, 0.22f, 1.0f};
    Color colorDefault{0.20f, 0.50f, 0.40f, 1.0f};
    Color textInterectable{0.10f, 0.08f, 0.04f, 1.0f};
    Color textDefault{1.0f, 1.0f, 1.0f, 1.0f};

    Tween tweenButtonColor;
    Tween tweenLayoutChange;
    Tween tweenTextSize;

    /// `show`: this is the selected page. `notify`/`hand`: the two marks.
    void Show(bool show, bool notify, bool hand);
    /// Removes every listener of the button and adds `onClick`.
    void SetListner(std::function<void()> onClick);
};

}  // namespace hunt
