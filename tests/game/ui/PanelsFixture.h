// Test fixture: the small panels and the location change screen as the game builds them, the
// panel switcher, and a record of every "show alone" request. AddHero gives a standing hero
// (inactive, so none of his steering parts are needed) with health and a death pose, and the
// hub with its spawn point.
#pragma once

#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/ui/PanelsBuilder.h"
#include "game/world/Hub.h"
#include "support/SceneFixture.h"

namespace hunt::test {

// Builds a scene with the panel switcher and every panel PanelsBuilder makes, then listens on the
// static "show alone" channel so a test can compare what was asked for, and in which order, with
// what is on screen. The storages and the dependency container are members that the panels get
// through the BuildContext. AddHero is optional and is called by the test itself, since some
// panels are also tried with no hero registered.
class PanelsFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        {
            Scene::BuildScope scope(*scene);
            Make("UIController").AddComponent<UIController>();
            built = PanelsBuilder::Build(
                BuildContext{*scene, dependencies, gameStorage, playerStorage, ResourcesBuilder::BuiltInStorage()});
        }
        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType type) {
            requests.push_back({type, Time::time});
        });
    }

    void TearDown() override {
        // The channel is static and outlives the fixture while the listener captures this; left
        // subscribed, a request raised in a later test would write into a destroyed vector.
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        SceneFixture::TearDown();
    }

    PlayerController& AddHero(WorldType world, Vector3 position, Vector3 spawnPoint) {
        Scene::BuildScope scope(*scene);
        GameObject& heroObject = Make("Hero");
        // Done before PlayerController is added, so the component never sits on an active object.
        heroObject.SetActive(false);
        auto& hero = heroObject.AddComponent<PlayerController>();
        hero.dependencyContainerSO = &dependencies;
        hero.gameStorageSO = &gameStorage;
        hero.CurrencyWorld = world;
        hero.HeroStats = &heroObject.AddComponent<HeroStats>();
        auto& animation = heroObject.AddComponent<AnimationController>();
        animator = &heroObject.AddComponent<Animator>();
        animation.animationStateMachine = animator;
        hero.AnimationController = &animation;
        heroObject.transform().SetPosition(position);
        // Registers the hero where the home buttons look for him; a test that skips AddHero leaves
        // this pointer unset.
        dependencies.PlayerController = &hero;

        GameObject& hubObject = Make("Hub");
        auto& hub = hubObject.AddComponent<Hub>();
        hub.dependencyContainerSO = &dependencies;
        GameObject& spawn = Make("HeroSpawnPoint", &hubObject.transform());
        spawn.transform().SetPosition(spawnPoint);
        hub.HeroSpawnPoint = &spawn.transform();
        return hero;
    }

    std::vector<UIPanelType> RequestedTypes() const {
        std::vector<UIPanelType> types;
        for (const auto& request : requests) types.push_back(request.first);
        return types;
    }

    GameStorage gameStorage;
    DependencyContainer dependencies;
    MemoryPrefsStore store;
    // Initialised from store, so store has to stay declared above it.
    PlayerStorage playerStorage{store};
    PanelsBuilder::Built built;
    Animator* animator = nullptr;
    // Panel type and the game time of the request, in the order raised.
    std::vector<std::pair<UIPanelType, float>> requests;
};

}  // namespace hunt::test
