/*
 * Runs start-up as three coroutines tied together by the record pointer. Show clears the pointer,
 * then starts the bar tween, TextRoutine and LoadRoutine; LoadRoutine asks the storage to load,
 * and the other two routines wait for the pointer to become non-null. FinishRoutine is started by
 * the completed bar, so the level begins only once both the fill and the load are done, whichever
 * takes longer.
 */
#include "game/frame/PromoPanelController.h"

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerSettings.h"
#include "game/frame/UIController.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

PromoPanelController::~PromoPanelController() { UIController::Remove(this); }

void PromoPanelController::Awake() { Init(); }

void PromoPanelController::OnEnable() {
    SetInGame(false);
    // Taken before TextRoutine switches the camera off; SetMainCameraOn uses this stored reference
    // to switch it back on.
    if (dependencyContainerSO != nullptr) dependencyContainerSO->MainCamera = Camera::main();
    subscriptions_.Add(GameManager::GameStartAction, [this] { ShowPromo(); });
}

void PromoPanelController::OnDisable() { subscriptions_.Clear(); }

void PromoPanelController::ShowPromo() {
    // FinishRoutine fades this group to 0, so without the reset a second showing would be
    // invisible.
    if (canvasGroupPromo) canvasGroupPromo->alpha = 1.0f;
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Promo);
}

void PromoPanelController::Show() {
    if (buildVersionText) buildVersionText->text = builVersionPrefixString + Application::version();
    if (panelContainer) panelContainer->SetActive(true);
    // Must happen before the routines start: they wait for a non-null record, and one left from an
    // earlier run would let them pass before the new load.
    if (playerStorageSO != nullptr) playerStorageSO->ConcretePlayerData.reset();
    if (loadingText) loadingText->text = "Loading...";
    // The bar is required for start-up to finish, since FinishRoutine is started only from this
    // tween's OnComplete.
    if (loadingFill) {
        RectTransform* fill = loadingFill.get();
        fill->sizeDelta = {0.0f, kFillHeight};
        // The tween callbacks hold this Ref instead of the raw pointer and test it on each call,
        // so they do nothing once the bar is gone.
        Ref<RectTransform> fillRef = fill;
        scene()
            .GetSystem<TweenManager>()
            .To([fillRef] { return fillRef ? fillRef->sizeDelta : Vector2(0.0f); },
                [fillRef](const Vector2& size) {
                    if (fillRef) fillRef->sizeDelta = size;
                },
                Vector2(kFillWidth, kFillHeight), kFillSeconds)
            .SetTarget(fill)
            .SetLink(*this)
            .OnComplete([this] { StartRoutine(FinishRoutine()); });
    }
    SetInGame(false);
    StartRoutine(TextRoutine());
    StartRoutine(LoadRoutine());
}

void PromoPanelController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

Routine PromoPanelController::TextRoutine() {
    SetMainCameraOn(false);
    SetInGame(false);
    co_await WaitSeconds(0.1f);
    if (loadingText) loadingText->text = "Loading player...";
    co_await WaitUntil([this] { return playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr; });
    if (loadingText) loadingText->text = "Generation world...";
}

Routine PromoPanelController::LoadRoutine() {
    co_await WaitSeconds(0.1f);
    if (playerStorageSO != nullptr) {
        playerStorageSO->LoadPlayer();
        // Before anyone hears PlayerLoadedAction: its listeners start the melody and sounds.
        if (playerStorageSO->ConcretePlayerData) PlayerSettings::Apply(*playerStorageSO->ConcretePlayerData);
    }
    co_await NextFrame();
    // Raised before PrepareLevelAction so that GameManager fingerprints the record as it was
    // loaded, before listeners that prepare the level can change it.
    GameManager::PlayerLoadedAction.Raise();
    GameManager::PrepareLevelAction.Raise();
}

Routine PromoPanelController::FinishRoutine() {
    co_await WaitUntil([this] { return playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr; });
    // Set before LevelStartAction so that its listeners already see the game as running.
    SetInGame(true);
    GameManager::LevelStartAction.Raise();
    SetMainCameraOn(true);
    // The camera draws behind the still opaque panel for this time before the fade. With the 2 s
    // fill and the 0.5 s fade it adds up to 2.8 s when the record is ready in time.
    co_await WaitSeconds(0.3f);
    // Without a group there is nothing to fade, so the game panel is requested at once.
    if (!canvasGroupPromo) {
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        co_return;
    }
    Ref<CanvasGroup> group = canvasGroupPromo;
    scene()
        .GetSystem<TweenManager>()
        .To([group] { return group ? group->alpha : 0.0f; },
            [group](const float& a) {
                if (group) group->alpha = a;
            },
            0.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetTarget(group.get())
        .SetLink(*this)
        .OnComplete([] { UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game); });
}

void PromoPanelController::SetInGame(bool value) {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->InGame = value;
}

void PromoPanelController::SetMainCameraOn(bool on) {
    if (dependencyContainerSO != nullptr && dependencyContainerSO->MainCamera) {
        dependencyContainerSO->MainCamera->SetEnabled(on);
    }
}

}  // namespace hunt
