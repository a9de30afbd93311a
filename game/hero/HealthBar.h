// The health bar over a character (the hero, a monster, a robber): a world-space bar that turns to
// face the camera, its fill tinted from full to empty by `healthGradient`, with a lighter duplicate
// behind it that trails the main bar so a hit shows how much it took.
//
// Lifecycle: a component on the bar's own object, a child of the character with HeroStats (which
// shows, hides and feeds it: HeroStats::healthBar). Built by HealthBarBuilder. It is fed while
// hidden too (the bar is inactive then), so it listens to the main slider from the first SetHealth
// or activation on, whichever comes first. While active it faces the camera after every frame's
// updates. Every part may be missing; what needs it is skipped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetEvent.h"

namespace hunt {

class DependencyContainer;
class Image;
class Slider;

class HealthBar : public Component {
public:
    /// Seconds the main bar takes to reach a new value, then the duplicate to follow it.
    static constexpr float kMainSeconds = 0.1f;
    static constexpr float kDuplicateSeconds = 0.3f;
    /// Seconds the fill takes to change colour.
    static constexpr float kColorSeconds = 0.2f;

    /// Where the camera rig is found (may be null: the main camera is faced then).
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Fill colour by share of health: time 0 empty .. 1 full.
    Gradient healthGradient;
    Ref<Slider> healthSliderMain;
    /// Behind the main bar; trails it.
    Ref<Slider> healthSliderDublicate;
    /// The main slider's fill, tinted from the gradient.
    Ref<Image> healthSliderFill;

    /// Both bars take `maxValue` as their maximum; the main bar slides to `health`, then the
    /// duplicate follows.
    void SetHealth(int health, int maxValue);

    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "HealthBar"; }

private:
    void ListenToMainSlider();
    void Tint(float value);

    // The slider the tint listener was added to, so it is removed from the same one.
    Ref<Slider> listenedSlider_;
    ListenerId tintListener_{};
    Tween mainTween_;
    Tween duplicateTween_;
    Tween colorTween_;
};

}  // namespace hunt
