// The location change screen: every trip between the hub and a hunting location runs behind it.
// It fades in, runs its bar to nearly full, waits for the location to be ready, fills the rest,
// fades out and hands over to the game panel (then asks the HUD to match the new world).
//
// "Ready" is LocationController.IsLocationLoaded (or no location controller at all: only the hub
// exists). A trip home builds nothing, so the flag is still true from the last build; a trip out
// starts its build while the first bar run is still going. A location that never finishes keeps
// the screen up with the bar at fillFullWidth - 32.
//
// Lifecycle: a scene component on its own canvas; registers as the ChangeLocation panel when it
// wakes, leaves the panel list when destroyed. Shown
// -> fade-in and first bar run (waitForHide + 0.3 s) -> waiting -> last bar run (0.3 s) ->
// fade-out (0.3 s) -> Game shown alone, which hides this panel.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class CanvasGroup;
class DependencyContainer;
class GameObject;
class RectTransform;

class ChangeLocationPanel : public Component, public IInterfacePanel {
public:
    /// Seconds of the fade in and out, and of the last bar run.
    static constexpr float kFadeSeconds = 0.3f;
    /// Canvas units the first bar run stops short of the full width.
    static constexpr float kBarReserve = 32.0f;

    UIPanelType uiPanelType = UIPanelType::ChangeLocation;
    Ref<GameObject> panelContainer;
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Seconds added to the first bar run; >= 0.
    float waitForHide = 1.0f;
    /// Canvas units of the full bar; > kBarReserve.
    float fillFullWidth = 512.0f;
    /// Only its width is animated.
    Ref<RectTransform> loadingFill;
    Ref<CanvasGroup> canvasGroup;

    ~ChangeLocationPanel() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;

    /// Sets the fill's width to `_from`, stops its running tweens and tweens it to `_to` over
    /// `_duration` seconds, then calls `callback` (if any).
    void SetLoadingBar(float _from, float _to, float _duration, std::function<void()> callback);
    /// The first bar run, which starts WaitLoadedLocation when done.
    void WaitHide();
    Routine WaitLoadedLocation();
    /// Whether the trip's destination is ready, as the header comment says.
    bool IsLocationLoaded() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ChangeLocationPanel"; }

private:
    void FadeOut();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
