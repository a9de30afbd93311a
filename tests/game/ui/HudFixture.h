// Test fixture: the game canvas with the game panel and the whole HUD as the game builds it, a
// fresh player record, and (on request) a hero and the hub's spawn point. Teardown drops the
// record (its task list listens to a global channel) and puts the sound, vibration and tick
// switches back.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/VibrationController.h"
#include "game/fx/SoundManager.h"
#include "game/hero/PlayerController.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/ui/GameHudBuilder.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/InventoryList.h"
#include "game/world/Hub.h"
#include "support/SceneFixture.h"

namespace hunt::test {

class HudFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        playerStorage = std::make_unique<PlayerStorage>(store);
        playerStorage->LoadPlayer();
        Scene::BuildScope scope(*scene);
        Canvas& canvas = Canvas::Create(*scene, "GameCanvas");
        panel = &canvas.gameObject().AddComponent<GamePanelController>();
        panel->dependencyContainerSO = &dependencies;
        GameObject& container = CreateUIObject(*scene, "PanelContainer", &canvas.transform());
        static_cast<RectTransform&>(container.transform()).StretchToParent();
        container.SetActive(false);
        panel->panelContainer = &container;
        enemies = EnemiesStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
        hud = GameHudBuilder::Build(
            BuildContext{*scene, dependencies, gameStorage, *playerStorage, ResourcesBuilder::BuiltInStorage()}, *panel,
            container.transform(), &enemies);
    }

    void TearDown() override {
        loop.reset();
        scene.reset();
        playerStorage.reset();
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = VibrationController::CanVibration = true;
        InventoryList::tutorialGate = nullptr;
        SceneFixture::TearDown();
    }

    PlayerData& Record() { return *playerStorage->ConcretePlayerData; }

    /// A hero that only stands and moves (its object stays inactive, so none of its steering
    /// parts are needed), registered as the registry's hero, and the hub with its spawn point.
    PlayerController& AddHero(WorldType world, Vector3 position, Vector3 spawnPoint) {
        Scene::BuildScope scope(*scene);
        GameObject& heroObject = Make("Hero");
        heroObject.SetActive(false);
        auto& hero = heroObject.AddComponent<PlayerController>();
        hero.dependencyContainerSO = &dependencies;
        hero.gameStorageSO = &gameStorage;
        hero.CurrencyWorld = world;
        heroObject.transform().SetPosition(position);
        dependencies.PlayerController = &hero;

        GameObject& hubObject = Make("Hub");
        auto& hub = hubObject.AddComponent<Hub>();
        hub.dependencyContainerSO = &dependencies;
        GameObject& spawn = Make("HeroSpawnPoint", &hubObject.transform());
        spawn.transform().SetPosition(spawnPoint);
        hub.HeroSpawnPoint = &spawn.transform();
        return hero;
    }

    MemoryPrefsStore store;
    GameStorage gameStorage;
    EnemiesStorage enemies;
    DependencyContainer dependencies;
    std::unique_ptr<PlayerStorage> playerStorage;
    GamePanelController* panel = nullptr;
    GameHudBuilder::Built hud;
};

}  // namespace hunt::test
