// The round warning on the ground before a strike: a circle whose inner disc fills from the
// centre during the wind-up, so the player sees where the blow will land and when. The hit lands
// within the circle's radius (the monster's attack range) of its centre.
//
// Lifecycle: a component on the telegraph's root, which stays active; the drawn part
// (attackZoneTransform) is switched on to show and off once a hide has faded out. Created empty
// and hidden. Every tween here is linear; a new show or hide replaces the fade still running, so
// an attack that starts while the last one's warning fades out keeps its warning on screen.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace hunt {

class CanvasGroup;

class AttackZoneCircle : public Component {
public:
    /// Seconds of a fade in or out.
    static constexpr float kFadeSeconds = 0.6f;

    /// The drawn part: switched on and off.
    Ref<Transform> attackZoneTransform;
    /// The inner disc; its uniform scale is the fill, 0 (empty) .. 1 (full).
    Ref<Transform> attackFillZoneTransform;
    /// Fades the whole drawn part.
    Ref<CanvasGroup> canvasGroupAttackZone;
    /// The running fade.
    Tween canvasTweenAlpha;

    /// Fades in (switched on at once) or out (switched off when faded) over kFadeSeconds.
    void ShowAttackZone(bool _show);
    /// Fills to full (`_fill`) or empties over `_duration` seconds from where the fill is now;
    /// `_callback` (may be empty) runs when it gets there.
    void FillZone(bool _fill, float _duration, TweenCallback _callback);
    /// Gone at once, empty: the attack it warned of was cut short.
    void HideAtOnce();
    /// The fill now, 0..1.
    float FillValue() const;
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AttackZoneCircle"; }

private:
    Tween fillTween_;
};

}  // namespace hunt
