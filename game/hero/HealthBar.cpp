/*
 * Shows health on two sliders and tints the fill. SetHealth slides the main slider, and its
 * completion starts the duplicate towards the same value. Each change of the main slider also
 * calls Tint through a listener, so the colour follows the moving bar and not the final value.
 * LateUpdate keeps the bar turned with the camera.
 */
#include "game/hero/HealthBar.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTweens.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

// Safe to repeat: it returns if the slider is already listened to. SetHealth calls it as well as
// OnEnable, so a slider assigned or swapped later is picked up and the old one released.
void HealthBar::ListenToMainSlider() {
    Slider* main = healthSliderMain.get();
    if (main == nullptr || listenedSlider_.get() == main) return;
    if (Slider* old = listenedSlider_.get()) old->onValueChanged.RemoveListener(tintListener_);
    Ref<HealthBar> self = this;
    tintListener_ = main->onValueChanged.AddListener([self](float value) {
        if (HealthBar* bar = self.get()) bar->Tint(value);
    });
    listenedSlider_ = main;
}

void HealthBar::SetHealth(int health, int maxValue) {
    ListenToMainSlider();
    const float max = static_cast<float>(maxValue);
    const float value = static_cast<float>(health);
    Slider* duplicate = healthSliderDublicate.get();
    if (duplicate != nullptr) duplicate->SetMaxValue(max);
    Slider* main = healthSliderMain.get();
    if (main == nullptr) return;
    main->SetMaxValue(max);
    // A newer value replaces a slide still under way; the duplicate waits for the new one.
    mainTween_.Kill();
    duplicateTween_.Kill();
    Ref<HealthBar> self = this;
    Ref<Slider> trailing = duplicate;
    mainTween_ = DOValue(*main, value, kMainSeconds).SetEase(Ease::Linear).OnComplete([self, trailing, value] {
        HealthBar* bar = self.get();
        Slider* slider = trailing.get();
        if (bar != nullptr && slider != nullptr) {
            bar->duplicateTween_ = DOValue(*slider, value, kDuplicateSeconds).SetEase(Ease::Linear);
        }
    });
}

void HealthBar::Tint(float value) {
    Image* fill = healthSliderFill.get();
    const Slider* main = healthSliderMain.get();
    if (fill == nullptr || main == nullptr) return;
    const float max = main->maxValue();
    // A slider at 25 of 50 reads the gradient at 0.5; a maximum of zero or less divides by 1
    // instead.
    const float share = value / (max > 0.0f ? max : 1.0f);
    colorTween_.Kill();
    colorTween_ = DOColor(*fill, healthGradient.Evaluate(share), kColorSeconds).SetEase(Ease::Linear);
}

void HealthBar::OnEnable() { ListenToMainSlider(); }

void HealthBar::OnDestroy() {
    // Uses the slider actually subscribed to, since healthSliderMain may have been reassigned
    // since.
    if (Slider* slider = listenedSlider_.get()) slider->onValueChanged.RemoveListener(tintListener_);
    mainTween_.Kill();
    duplicateTween_.Kill();
    colorTween_.Kill();
}

void HealthBar::LateUpdate() {
    const Camera* camera = nullptr;
    if (dependencyContainerSO != nullptr) {
        if (const CineCameraController* rig = dependencyContainerSO->CameraController.get()) {
            camera = rig->CurrencyCamera();
        }
    }
    if (camera == nullptr) camera = Camera::main();
    // Copying the camera's direction, instead of aiming at its position, keeps bars parallel to
    // the view wherever they stand on screen.
    if (camera != nullptr) transform().SetForward(camera->transform().forward());
}

}  // namespace hunt
