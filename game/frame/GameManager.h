// Owns the five life-cycle channels of the game, sets the frame rate when a level starts, starts
// the main melody once the player record is loaded, and saves the record at every save point
// (disabled, destroyed, application quit, application paused) and whenever play changed it:
// once a second of real time it compares the record's fingerprint with the one last saved, so a
// burst of progress writes once and a crash loses at most about a second of play.
//
// Lifecycle: one scene component. Raises GameStartAction in its Start, i.e. once the scene's
// components have all been created and enabled.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/GameManagerEvents.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;

class GameManager : public Component, public GameManagerEvents {
public:
    /// Tween room reserved when enabled.
    static constexpr int kTweenCapacity = 2500;
    static constexpr int kSequenceCapacity = 100;

    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    const char* TypeName() const override { return "GameManager"; }

    /// Real seconds between two looks for progress to save.
    static constexpr float kProgressCheckSeconds = 1.0f;
    /// Real seconds before the next try after a save failed (the failure is logged each time).
    static constexpr float kFailedSaveRetrySeconds = 10.0f;

    void StartLevel();
    void FinishLevel(LevelResult result);
    void PlayMusic();

private:
    void Save();
    /// Saves when the record differs from what was saved (or loaded) last.
    void SaveProgress();
    void RememberSaved();

    float untilProgressCheck_ = kProgressCheckSeconds;
    std::uint64_t savedFingerprint_ = 0;
    bool hasSavedFingerprint_ = false;

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
