/*
 * Moves a page button between its selected and default looks with tweens, starting from whatever
 * look it has at that moment. Show may be called again mid-animation because running tweens are
 * killed first. A missing widget is skipped without stopping the others.
 */
#include "game/ui/PageButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace hunt {

void PageButton::Show(bool show, bool notify, bool hand) {
    // Without the kill, two quick calls would leave two tweens writing opposite colours to the
    // same image.
    tweenButtonColor.Kill();
    if (Button* b = button.get()) {
        if (auto* image = b->gameObject().GetComponent<Image>()) {
            tweenButtonColor = DOColor(*image, show ? colorInteractable : colorDefault, kColorDuration);
        }
    }
    tweenTextSize.Kill();
    if (Text* label = buttonText.get()) {
        // The label's colour shares the label as target with its size tween; kill it by target.
        Tweens::Kill(label);
        DOColor(*label, show ? textInterectable : textDefault, kColorDuration);
        tweenTextSize =
            DOFontSize(*label, static_cast<float>(show ? fontSizeInteracted : fontSizeDefault), kSizeDuration);
    }
    tweenLayoutChange.Kill();
    if (LayoutElement* element = layoutElement.get()) {
        const float height = static_cast<float>(show ? layoutHeightInteracted : layoutHeightDefault);
        // The target repeats the current preferred width, so only the height moves, for example
        // from 110 to 130 on selection.
        tweenLayoutChange = DOPreferredSize(*element, Vector2(element->preferredWidth, height), kSizeDuration);
    }
    if (GameObject* mark = notifyTransform.get()) mark->SetActive(notify);
    if (GameObject* pointer = handTransform.get()) pointer->SetActive(hand);
}

void PageButton::SetListner(std::function<void()> onClick) {
    Button* b = button.get();
    if (b == nullptr) return;
    // Clearing first means a second call replaces the handler instead of making one press run
    // both.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(onClick));
}

}  // namespace hunt
