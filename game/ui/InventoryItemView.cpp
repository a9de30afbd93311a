/*
 * Keeps two independent animations on one row: the count's roll with its shake, started by Config,
 * and the pop-up, started by ShowResourceMovement. Each kills its predecessor before starting.
 * Config compares the new count with the number on display, so repeated calls with a settled count
 * start no new roll.
 */
#include "game/ui/InventoryItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "game/frame/ResourcesStorage.h"

namespace hunt {

void InventoryItemView::Awake() {
    if (movementResourceContainer) movementResourceContainer->localScale = Vector3(0.0f);
    // A row first woken by Config (the list's first pass can reach it before it wakes) stays shown.
    if (!configured_) gameObject().SetActive(false);
}

// Replaces every placeholder, resuming behind the inserted digits; the 3 is the length of "{0}".
// The format "{0}/{0}" with 12 gives "12/12".
std::string InventoryItemView::FormatCount(int count) const {
    std::string out = countFormat;
    const std::string value = std::to_string(count);
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size())) {
        out.replace(at, 3, value);
    }
    return out;
}

void InventoryItemView::Config(const InventoryItem& item) {
    // currencyCount moves with the roll, so a call mid-roll starts over from the number reached:
    // on the way from 0 to 10, at 4, a fresh 0.3 s roll runs from 4 to 10.
    if (item.Count != currencyCount) {
        countTween.Kill();
        countTween = scene()
                         .GetSystem<TweenManager>()
                         .Value<int>(currencyCount, item.Count, kCountSeconds,
                                     [this](const int& value) {
                                         currencyCount = value;
                                         if (countText) countText->text = FormatCount(value);
                                     })
                         .SetTarget(this)
                         .SetLink(*this);
        if (Text* label = countText.get()) {
            Transform& labelTransform = label->transform();
            // Ending the old shake runs its OnKill, so the new one starts from full scale.
            TweenManager::KillTarget(scene(), &labelTransform);
            // The label springs back to full size however the shake ends, so a restarted roll
            // never leaves it stuck mid-swing.
            DOShakeScale(labelTransform, 0.3f, 0.15f, 10, 90.0f, true).OnKill([label = Ref<Transform>(labelTransform)] {
                if (Transform* t = label.get()) t->localScale = Vector3(1.0f);
            });
        }
    }
    if (resourcesStorageSO != nullptr && iconImage) {
        if (const Resource* resource = resourcesStorageSO->Resources.GetResource(item.ResourceType)) {
            iconImage->sprite = resource->Icon;
            iconImage->color = resource->IconColor;
        }
    }
    // Set before activation, because SetActive may wake the row on the spot and Awake hides a row
    // that is not configured yet.
    configured_ = true;
    gameObject().SetActive(true);
}

void InventoryItemView::Hide() { gameObject().SetActive(false); }

void InventoryItemView::ShowResourceMovement(int count) {
    movementTween_.Kill();
    RectTransform* container = movementResourceContainer.get();
    if (container == nullptr) return;
    TweenManager::KillTarget(scene(), container);
    container->localScale = Vector3(0.0f);
    Text* label = movementResourceText.get();
    if (label != nullptr) {
        TweenManager::KillTarget(scene(), label);
        // A negative number brings its own sign: 3 gives "+3", 0 gives "+0" and -2 gives "-2".
        label->text = (count >= 0 ? "+" : "") + std::to_string(count);
        label->color.a = 1.0f;
    }
    Sequence sequence = scene().GetSystem<TweenManager>().CreateSequence();
    sequence.Append(DOScale(*container, 1.0f, kPopSeconds));
    // The fade follows the 0.3 s pop and takes 0.5 s before the container collapses; without a
    // label the collapse comes straight after the pop.
    if (label != nullptr) sequence.Append(DOFade(*label, 0.0f, kFadeSeconds));
    sequence.AppendCallback([ref = Ref<RectTransform>(container)] {
        if (RectTransform* c = ref.get()) c->localScale = Vector3(0.0f);
    });
    sequence.SetLink(*container);
    movementTween_ = sequence;
}

}  // namespace hunt
