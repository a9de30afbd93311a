// The HUD bar that shows how much of a monster's tracks has been found and how many metres of
// trail are left.
//
// Lifecycle: a scene component on an object that stays active for the whole run (so it hears the
// start and the end of every track search); `conatiner` is the bar itself, hidden when created and
// shown or hidden by ShowProgressAction. Listens to its two channels while enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/FindProgressEvents.h"

namespace hunt {

class GameObject;
class Slider;
class Text;

class FindProgress : public Component, public FindProgressEvents {
public:
    /// Seconds the bar takes to reach a new value.
    static constexpr float kSliderSeconds = 0.2f;

    Ref<GameObject> conatiner;
    Ref<Slider> progressSlider;
    Ref<Text> distanceText;
    /// Metres of the whole trail, from the last progress report.
    float fullDistance = 0.0f;

    void ShowProgress(bool show);
    /// `progress` 0..1 (clamped for the label); `_fullDistance` in metres.
    void SetProgressFind(float progress, float _fullDistance);

    /// Metres left as the label shows them: at least two digits, no decimals, then "m." (21.2 -> "21m.").
    static std::string FormatDistance(float metres);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "FindProgress"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
