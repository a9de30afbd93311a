/*
 * Writes the player record along two paths that share one remembered fingerprint. The life-cycle
 * callbacks go through Save, which writes without comparing, while Update counts down to
 * SaveProgress, which writes only when the fingerprint has moved. A successful write on either
 * path updates the fingerprint, as does the load listener, so the next poll does not repeat a
 * write that has just been made.
 */
#include "game/frame/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/events/SoundManagerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/VibrationController.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

void GameManager::OnEnable() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->InGame = false;
    subscriptions_.Add(LevelStartAction, [this] { StartLevel(); });
    subscriptions_.Add(LevelFinishAction, [this](LevelResult r) { FinishLevel(r); });
    subscriptions_.Add(PlayerLoadedAction, [this] {
        // What was just read is what the store holds: only a change from here on needs a write.
        RememberSaved();
        PlayMusic();
    });
    scene().GetSystem<TweenManager>().Reserve(kTweenCapacity + kSequenceCapacity);
}

void GameManager::Start() { GameStartAction.Raise(); }

void GameManager::OnDisable() {
    subscriptions_.Clear();
    Save();
}

void GameManager::OnDestroy() { Save(); }
void GameManager::OnApplicationQuit() { Save(); }
void GameManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameManager::Save() {
    // The fingerprint moves only after SavePlayer reports success, so a record that could not be
    // written still counts as changed and the next poll tries it again.
    if (playerStorageSO != nullptr && playerStorageSO->SavePlayer()) RememberSaved();
}

void GameManager::Update() {
    untilProgressCheck_ -= Time::unscaledDeltaTime;
    if (untilProgressCheck_ > 0.0f) return;
    // Must come before SaveProgress: a failed save there raises the countdown to 10 s, and
    // resetting it afterwards would cut that back to 1 s.
    untilProgressCheck_ = kProgressCheckSeconds;
    SaveProgress();
}

void GameManager::SaveProgress() {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    const std::uint64_t now = PlayerDataJson::Fingerprint(*playerStorageSO->ConcretePlayerData);
    // The flag says whether anything was saved or loaded yet; the initial 0 alone could not, since
    // 0 may also be a real fingerprint.
    if (hasSavedFingerprint_ && now == savedFingerprint_) return;
    if (playerStorageSO->SavePlayer()) {
        savedFingerprint_ = now;
        hasSavedFingerprint_ = true;
    } else {
        untilProgressCheck_ = kFailedSaveRetrySeconds;
    }
}

void GameManager::RememberSaved() {
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    savedFingerprint_ = PlayerDataJson::Fingerprint(*playerStorageSO->ConcretePlayerData);
    hasSavedFingerprint_ = true;
}

void GameManager::StartLevel() {
    Application::targetFrameRate = 60;
    Application::vSyncCount = 0;
}

void GameManager::FinishLevel(LevelResult) {
    VibrationController::Vibrate(30);
    if (dependencyContainerSO != nullptr) dependencyContainerSO->InGame = false;
}

void GameManager::PlayMusic() {
    SoundManagerEvents::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
}

}  // namespace hunt
