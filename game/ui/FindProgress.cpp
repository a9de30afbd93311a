/*
 * Drives the track-finding bar from two channels: one shows or hides the container, the other
 * delivers progress and the trail's length. Each report sets the label at once and lets the slider
 * glide to the new value. The container starts hidden, and the subscriptions last only while the
 * component is enabled.
 */
#include "game/ui/FindProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace hunt {

void FindProgress::Awake() { ShowProgress(false); }

void FindProgress::OnEnable() {
    subscriptions_.Add(SetProgressFindAction, [this](float p, float d) { SetProgressFind(p, d); });
    subscriptions_.Add(ShowProgressAction, [this](bool show) { ShowProgress(show); });
}

void FindProgress::OnDisable() { subscriptions_.Clear(); }

void FindProgress::ShowProgress(bool show) {
    if (conatiner) conatiner->SetActive(show);
}

std::string FindProgress::FormatDistance(float metres) {
    // Halves round away from zero and the sign stays in front of the padded digits ("-05").
    const long rounded = std::lround(metres);
    std::string digits = std::to_string(std::labs(rounded));
    // 4.6 rounds to 5 and is padded to "05"; 123 keeps its three digits.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (rounded < 0 ? "-" : "") + digits + "m.";
}

void FindProgress::SetProgressFind(float progress, float _fullDistance) {
    fullDistance = _fullDistance;
    // A trail of 80 m at progress 0.25 leaves 60 m.
    const float left = fullDistance - fullDistance * std::clamp(progress, 0.0f, 1.0f);
    if (distanceText) distanceText->text = FormatDistance(left);
    if (Slider* slider = progressSlider.get()) {
        // A tween still running from the previous report would pull the same slider toward its old
        // value.
        TweenManager::KillTarget(scene(), slider);
        DOValue(*slider, progress, kSliderSeconds).SetEase(Ease::Linear);
    }
}

}  // namespace hunt
