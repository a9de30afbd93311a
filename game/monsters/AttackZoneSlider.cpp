/*
 * Shows and fills the strip through two separate tweens, a fade on the canvas group and a fill on
 * a slider's value. Showing and filling do not start each other, so an attack has to ask for both.
 * Starting either one ends its own predecessor and leaves the other running.
 */
#include "game/monsters/AttackZoneSlider.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTweens.h"

namespace hunt {

void AttackZoneSlider::Awake() {
    Ref<AttackZoneSlider> self = this;
    // The callback goes through a Ref because the component may be gone by the time it runs.
    FillZone(false, 0.0f, [self] {
        if (AttackZoneSlider* zone = self.get()) zone->ShowAttackZone(false);
    });
}

void AttackZoneSlider::OnDestroy() {
    // Ends both tweens with the component, so neither goes on changing the strip after it.
    fadeTween_.Kill();
    fillTween_.Kill();
}

void AttackZoneSlider::ShowAttackZone(bool _show) {
    Transform* zone = attackZoneTransform.get();
    // Switched on before the fade begins, as an inactive strip would not be drawn while its alpha
    // rises.
    if (_show && zone != nullptr) zone->gameObject().SetActive(true);
    fadeTween_.Kill();
    CanvasGroup* group = canvasGroupAttackZone.get();
    if (group == nullptr) {
        // With nothing to fade, hiding takes effect immediately.
        if (!_show && zone != nullptr) zone->gameObject().SetActive(false);
        return;
    }
    fadeTween_ = DOFade(*group, _show ? 1.0f : 0.0f, kFadeSeconds).SetEase(Ease::Linear);
    if (!_show) {
        Ref<Transform> node = zone;
        fadeTween_.OnComplete([node] {
            if (Transform* t = node.get()) t->gameObject().SetActive(false);
        });
    }
}

void AttackZoneSlider::FillZone(bool _fill, float _duration, TweenCallback _callback) {
    fillTween_.Kill();
    Slider* slider = attackFillSlider.get();
    if (slider == nullptr) {
        if (_callback) _callback();
        return;
    }
    // The targets are raw slider values, whereas FillValue reads the normalized one; the two agree
    // for a slider ranging from 0 to 1.
    fillTween_ = DOValue(*slider, _fill ? 1.0f : 0.0f, _duration).SetEase(Ease::Linear);
    if (_callback) fillTween_.OnComplete(std::move(_callback));
}

void AttackZoneSlider::HideAtOnce() {
    fadeTween_.Kill();
    fillTween_.Kill();
    // Resets the fill without telling the slider's listeners, unlike an ordinary value change.
    if (Slider* slider = attackFillSlider.get()) slider->SetValueWithoutNotify(0.0f);
    if (CanvasGroup* group = canvasGroupAttackZone.get()) group->alpha = 0.0f;
    if (Transform* zone = attackZoneTransform.get()) zone->gameObject().SetActive(false);
}

float AttackZoneSlider::FillValue() const {
    const Slider* slider = attackFillSlider.get();
    return slider != nullptr ? slider->normalizedValue() : 0.0f;
}

bool AttackZoneSlider::IsShown() const {
    const Transform* zone = attackZoneTransform.get();
    return zone != nullptr && zone->gameObject().activeSelf();
}

}  // namespace hunt
