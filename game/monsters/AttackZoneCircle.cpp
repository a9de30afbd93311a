/*
 * Drives the warning with two independent tweens, one fading the drawn part and one scaling the
 * inner disc. Each call kills the tween it replaces, so the latest request wins. Completion
 * callbacks hold a Ref and test it, since their target may be destroyed before the tween ends. If
 * a part is not assigned, the fade becomes a plain switch and the fill calls back immediately.
 */
#include "game/monsters/AttackZoneCircle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTweens.h"

namespace hunt {

void AttackZoneCircle::Awake() {
    // Hiding waits for the emptying to complete, then goes through the usual fade, so with a
    // canvas group the drawn part is switched off only after kFadeSeconds.
    Ref<AttackZoneCircle> self = this;
    FillZone(false, 0.0f, [self] {
        if (AttackZoneCircle* zone = self.get()) zone->ShowAttackZone(false);
    });
}

void AttackZoneCircle::OnDestroy() {
    canvasTweenAlpha.Kill();
    fillTween_.Kill();
}

void AttackZoneCircle::ShowAttackZone(bool _show) {
    Transform* zone = attackZoneTransform.get();
    if (_show && zone != nullptr) zone->gameObject().SetActive(true);
    // An earlier hide must not survive a new show: its completion would switch off the zone just
    // shown.
    canvasTweenAlpha.Kill();
    CanvasGroup* group = canvasGroupAttackZone.get();
    if (group == nullptr) {
        if (!_show && zone != nullptr) zone->gameObject().SetActive(false);
        return;
    }
    canvasTweenAlpha = DOFade(*group, _show ? 1.0f : 0.0f, kFadeSeconds).SetEase(Ease::Linear);
    if (!_show) {
        Ref<Transform> node = zone;
        canvasTweenAlpha.OnComplete([node] {
            if (Transform* t = node.get()) t->gameObject().SetActive(false);
        });
    }
}

void AttackZoneCircle::FillZone(bool _fill, float _duration, TweenCallback _callback) {
    fillTween_.Kill();
    Transform* disc = attackFillZoneTransform.get();
    if (disc == nullptr) {
        // Still calls back, so a caller that chains its next step on the fill is not left waiting.
        if (_callback) _callback();
        return;
    }
    // The duration is not shortened for a partly filled disc: filling from 0.5 over one second
    // runs at half the speed of filling from 0.
    fillTween_ = DOScale(*disc, _fill ? 1.0f : 0.0f, _duration).SetEase(Ease::Linear);
    if (_callback) fillTween_.OnComplete(std::move(_callback));
}

void AttackZoneCircle::HideAtOnce() {
    // Both tweens stop before the values are written, or they would overwrite them on their next
    // step.
    canvasTweenAlpha.Kill();
    fillTween_.Kill();
    if (Transform* disc = attackFillZoneTransform.get()) disc->localScale = Vector3(0.0f);
    if (CanvasGroup* group = canvasGroupAttackZone.get()) group->alpha = 0.0f;
    if (Transform* zone = attackZoneTransform.get()) zone->gameObject().SetActive(false);
}

float AttackZoneCircle::FillValue() const {
    const Transform* disc = attackFillZoneTransform.get();
    return disc != nullptr ? disc->localScale.x : 0.0f;
}

bool AttackZoneCircle::IsShown() const {
    const Transform* zone = attackZoneTransform.get();
    // Stays true during a fade-out, until the zone is switched off.
    return zone != nullptr && zone->gameObject().activeSelf();
}

}  // namespace hunt
