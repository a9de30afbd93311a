// The long warning on the ground before a dash: a strip from the monster along its heading that
// fills from the monster's end during the wind-up. The dash runs along it, and the hero is hit
// where the strip lies.
//
// Lifecycle: as AttackZoneCircle: a component on the telegraph's root, which stays active; the
// drawn part (attackZoneTransform) is switched on to show and off once a hide has faded out.
// Created empty and hidden; linear tweens; a new show or hide replaces the running fade.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace hunt {

class CanvasGroup;
class Slider;

class AttackZoneSlider : public Component {
public:
    /// Seconds of a fade in or out.
    static constexpr float kFadeSeconds = 0.6f;

    Ref<Transform> attackZoneTransform;
    Ref<CanvasGroup> canvasGroupAttackZone;
    /// The fill along the strip, 0 (empty) .. 1 (full).
    Ref<Slider> attackFillSlider;

    void ShowAttackZone(bool _show);
    void FillZone(bool _fill, float _duration, TweenCallback _callback);
    void HideAtOnce();
    float FillValue() const;
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AttackZoneSlider"; }

private:
    Tween fadeTween_;
    Tween fillTween_;
};

}  // namespace hunt
