/*
 * Runs the loading screen as a chain in which each step starts the next. Show starts the fade-in
 * and the first bar run, whose callback starts a routine that polls for the location. That routine
 * starts the last bar run, whose callback is FadeOut. A step that dropped its callback would leave
 * the screen up.
 */
#include "game/ui/ChangeLocationPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/ui/GamePanelController.h"
#include "game/world/LocationController.h"

namespace hunt {

ChangeLocationPanel::~ChangeLocationPanel() { UIController::Remove(this); }

void ChangeLocationPanel::Awake() { Init(); }

void ChangeLocationPanel::OnEnable() {}

void ChangeLocationPanel::OnDisable() { subscriptions_.Clear(); }

void ChangeLocationPanel::Show() {
    // A screen shown again mid-run starts its sequence over.
    StopAllRoutines();
    if (panelContainer) panelContainer->SetActive(true);
    if (canvasGroup) {
        // A fade-out left from an earlier run would otherwise keep writing alpha against the new
        // fade-in.
        TweenManager::KillTarget(scene(), canvasGroup.get());
        canvasGroup->alpha = 0.0f;
        DOFade(*canvasGroup, 1.0f, kFadeSeconds).SetEase(Ease::Linear);
    }
    WaitHide();
}

void ChangeLocationPanel::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

void ChangeLocationPanel::WaitHide() {
    // With the defaults the bar grows from 0 to 512 - 32 = 480 in 1.0 + 0.3 = 1.3 seconds.
    SetLoadingBar(0.0f, fillFullWidth - kBarReserve, waitForHide + kFadeSeconds,
                  [this] { StartRoutine(WaitLoadedLocation()); });
}

void ChangeLocationPanel::SetLoadingBar(float _from, float _to, float _duration, std::function<void()> callback) {
    // The callback runs at once here, so the duration is not waited out either.
    if (!loadingFill) {
        // No bar to run: the sequence still has to go on.
        if (callback) callback();
        return;
    }
    RectTransform& fill = *loadingFill;
    fill.sizeDelta.x = _from;
    TweenManager::KillTarget(scene(), &fill);
    DOSizeDelta(fill, Vector2(_to, fill.sizeDelta.y), _duration)
        .SetLink(*this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

Routine ChangeLocationPanel::WaitLoadedLocation() {
    co_await WaitUntil([this] { return IsLocationLoaded(); });
    // Starts at the width where the first run stopped, 480 by default, so the bar does not jump.
    SetLoadingBar(fillFullWidth - kBarReserve, fillFullWidth, kFadeSeconds, [this] { FadeOut(); });
}

bool ChangeLocationPanel::IsLocationLoaded() const {
    // Having nothing to wait for counts as loaded; false here would keep WaitLoadedLocation
    // waiting.
    if (dependencyContainerSO == nullptr) return true;
    const LocationController* locations = dependencyContainerSO->LocationController.get();
    return locations == nullptr || locations->IsLocationLoaded;
}

void ChangeLocationPanel::FadeOut() {
    auto handOver = [] {
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        GamePanelController::CheckHomeButtonAction.Raise();
    };
    // With no group to fade, the game panel takes over immediately.
    if (!canvasGroup) {
        handOver();
        return;
    }
    TweenManager::KillTarget(scene(), canvasGroup.get());
    DOFade(*canvasGroup, 0.0f, kFadeSeconds).SetEase(Ease::Linear).SetLink(*this).OnComplete(handOver);
}

}  // namespace hunt
