// Owns the five life-cycle channels of the game, sets the frame rate when a level starts, starts
// the main melody once the player record is loaded, and saves the record at every save point
// (disabled, destroyed, application quit, application paused).
//
// Lifecycle: one scene component. Raises GameStartAction in its Start, i.e. once the scene's
// components have all been created and enabled.
#pragma once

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
    const char* TypeName() const override { return "GameManager"; }

    void StartLevel();
    void FinishLevel(LevelResult result);
    void PlayMusic();

private:
    void Save();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
