/*
 * Runs one marker's life: both Play overloads meet in Start, which resets the visuals, launches
 * the rise and fade tweens and starts the Life routine that frees the marker.
 */
#include "game/enemies/HitPointObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace hunt {

std::string HitPointObject::CountText(int count) {
    return count > 0 ? "+" + std::to_string(count) : std::to_string(count);
}

void HitPointObject::Play(int count, const Sprite& icon) { Start(CountText(count), icon); }

void HitPointObject::Play(const std::string& text, const Sprite& icon) { Start(text, icon); }

void HitPointObject::Start(const std::string& text, const Sprite& icon) {
    if (textMesh != nullptr) textMesh->text = text;
    if (iconHit != nullptr) {
        iconHit->sprite = icon;
        // An empty sprite hides the icon left from an earlier use.
        iconHit->SetEnabled(!icon.empty());
    }
    isBusy_ = true;

    // A marker taken again mid-life (the caller reactivated it) starts its animation over.
    if (ContentContainer != nullptr) {
        TweenManager::KillTarget(scene(), ContentContainer);
        ContentContainer->anchoredPosition = Vector2(0.0f, 0.0f);
        DOAnchorPosY(*ContentContainer, riseHeight, kLifeTime);
    }
    if (fadeGroup != nullptr) {
        TweenManager::KillTarget(scene(), fadeGroup);
        fadeGroup->alpha = 1.0f;
        // The clamp keeps the delay from going negative: 0.8 fades from 1.6 s to 2.4 s, while 5
        // becomes 2.4 with no delay.
        const float fade = std::clamp(fadeDuration, 0.0f, kLifeTime);
        DOFade(*fadeGroup, 0.0f, fade).SetDelay(kLifeTime - fade);
    }
    // An old routine left running would switch the restarted marker off too early.
    StopRoutine(life_);
    life_ = StartRoutine(Life());
}

Routine HitPointObject::Life() {
    co_await WaitSeconds(kLifeTime);
    isBusy_ = false;
    gameObject().SetActive(false);
}

void HitPointObject::OnDisable() {
    // Deactivation stops the life routine, so a marker switched off early must still come free.
    isBusy_ = false;
}

}  // namespace hunt
