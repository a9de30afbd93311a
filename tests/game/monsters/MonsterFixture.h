// A small hunting ground for monster tests: walkable ground, the shipped balance with a loaded
// record, heroes wired by the same HeroRig the game uses (with bare models), monsters built by
// MonsterBuilder, and recorders for what a monster asks of the rest of the game: panels, head
// flights (landed at once, as a pool would on arrival) and hit markers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/nav/NavSurface.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/enemies/HitPointController.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/hero/HeroRig.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/hero/TracesSensor.h"
#include "game/kit/BuildContext.h"
#include "game/monsters/EnemyMonster.h"
#include "game/monsters/MonsterBuilder.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "support/SceneFixture.h"

namespace hunt::test {

// The hero's track sensor is the world's; these tests never follow tracks with it.
struct IdleTracesSensor : TracesSensor {
    void SetStepTraces(StepTraces*) override {}
    const char* TypeName() const override { return "IdleTracesSensor"; }
};

class MonsterFixture : public SceneFixture {
protected:
    struct Flight {
        Vector3 start;
        Transform* target;
        ResourceType type;
        bool scaleEnd;
        float delayToMove;
        float time;
    };
    struct Marker {
        Vector3 position;
        int count;
        Color color;
        Sprite icon;
    };

    void SetUp() override {
        SceneFixture::SetUp();
        gameStorage = BalanceLoader::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
        gameStorage.ConnectPlayerStorage(playerStorage);
        ASSERT_TRUE(playerStorage.LoadPlayer());

        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType type) {
            panels.push_back(type);
            panelTimes.push_back(Time::time);
        });
        ResourcePoolController::PlayResourceMoveWithJumpAction.Subscribe(
            this, [this](Vector3 start, Transform* target, ResourceType type, std::function<void()> landed,
                         bool scaleEnd, float delay) {
                flights.push_back({start, target, type, scaleEnd, delay, Time::time});
                if (landed) landed();
            });
        HitPointController::PlayHitPointAction.Subscribe(
            this, [this](Vector3 at, int count, Color color, Sprite icon, float) {
                markers.push_back({at, count, color, icon});
            });

        Scene::BuildScope scope(*scene);
        GameObject& ground = Make("Ground");
        NavMeshDescription nav;
        nav.templateName = "MonsterFixture.Ground";
        nav.grounds.push_back({Vector3(0.0f), Vector2(60.0f, 60.0f)});
        ground.AddComponent<NavSurface>().description = std::move(nav);
    }

    void TearDown() override {
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        ResourcePoolController::PlayResourceMoveWithJumpAction.UnsubscribeAll(this);
        HitPointController::PlayHitPointAction.UnsubscribeAll(this);
        loop.reset();
        scene.reset();
        // The record hears its own channel; it goes before the fixture checks for leftovers.
        playerStorage.ConcretePlayerData.reset();
        SceneFixture::TearDown();
    }

    MonsterAssets Assets() {
        return MonsterAssets{&container, &playerStorage, &ResourcesBuilder::BuiltInStorage(), &gameStorage};
    }

    /// A hero standing at `at` (he does not steer: tests move him by hand).
    PlayerController& AddHero(const Vector3& at) {
        Scene::BuildScope scope(*scene);
        GameObject& hero = Make("Hero");
        hero.transform().SetPosition(at);
        GameObject& model = Make("Model", &hero.transform());
        HeroRig::Model parts;
        parts.model = &model;
        parts.animator = &model.AddComponent<Animator>();
        parts.targetArrow = &Make("TargetArrow", &hero.transform());
        parts.arrowBody = &Make("ArrowBody", &parts.targetArrow->transform()).transform();
        auto& tracks = Make("TracksSensor", &hero.transform()).AddComponent<IdleTracesSensor>();
        return HeroRig::Wire(
            BuildContext{*scene, container, gameStorage, playerStorage, ResourcesBuilder::BuiltInStorage()}, hero,
            parts, tracks);
    }

    /// A monster built as the templates build it, standing at `at` facing +Z, readied for play.
    template <class T = EnemyMonster>
    T& AddMonster(MonsterType type, const Vector3& at, bool helper = false, Transform* parent = nullptr) {
        EnemyMonster* monster = nullptr;
        {
            Scene::BuildScope scope(*scene);
            monster = &MonsterBuilder::Build(*scene, parent, type, helper, Assets());
            monster->transform().SetPosition(at);
        }
        monster->PrepareToLevel();
        T* typed = dynamic_cast<T*>(monster);
        EXPECT_NE(typed, nullptr);
        return *typed;
    }

    /// A bare location as the current one (the registry's), for monsters that lay their
    /// warnings in it.
    Level& MakeLocation() {
        Scene::BuildScope scope(*scene);
        auto& controller = Make("LocationController").AddComponent<LocationController>();
        controller.dependencyContainerSO = &container;
        Level& level = Make("Location").AddComponent<Level>();
        controller.CurrencyLevel = &level;
        return level;
    }

    static void Kill(EnemyMonster& monster) { monster.Stats().Damage(monster.Stats().GetHealth()); }

    PlayerWorld& World() { return playerStorage.ConcretePlayerData->PlayerWorld; }
    PlayerInventory& Inventory() { return playerStorage.ConcretePlayerData->PlayerInventory; }

    /// Runs frames until `condition` holds or `seconds` pass; true when it held.
    template <class F>
    bool RunUntil(F condition, float seconds) {
        const float end = Time::time + seconds;
        while (!condition()) {
            if (Time::time > end) return false;
            Frames(1);
        }
        return true;
    }

    MemoryPrefsStore store;
    PlayerStorage playerStorage{store};
    GameStorage gameStorage;
    DependencyContainer container;

    std::vector<UIPanelType> panels;
    std::vector<float> panelTimes;
    std::vector<Flight> flights;
    std::vector<Marker> markers;
};

}  // namespace hunt::test
