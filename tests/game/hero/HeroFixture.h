// A small hub for hero tests: a camera, a screen canvas with the floating stick, and the hero with
// every part the controller talks to, wired by the same HeroRig the scene builder uses. Records what the
// hero asks of the camera rig and the panel switcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/AttackTarget.h"
#include "game/hero/EnemiesDetector.h"
#include "game/hero/HeroBag.h"
#include "game/hero/HeroRig.h"
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/hero/ResourcesStack.h"
#include "game/hero/TracesSensor.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "support/SceneFixture.h"

namespace hunt::test {

// Stands in for the world's track sensor: hero tests raise its events by hand.
struct TestTracesSensor : TracesSensor {
    void SetStepTraces(StepTraces*) override {}
    const char* TypeName() const override { return "TestTracesSensor"; }
};

class HeroFixture : public SceneFixture {
protected:
    // The stick's zone is the lower half of a 1080 x 1920 screen; its background radius is 160 px.
    static constexpr Vector2 kStickPress{300.0f, 400.0f};
    static constexpr float kStickRadius = 160.0f;
    static constexpr float kBaseSpeed = HeroRig::kBaseSpeed;

    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Canvas::SetScreenSize(1080, 1920);
        Joystick::OnCreated = nullptr;
        Joystick::OnDestroyed = nullptr;
        script = std::make_unique<InputScript>(*loop);

        CineCameraController::ChangeCameraOrphograhicSizeAction.Subscribe(
            this, [this](CameraType type, float size) { zooms.emplace_back(type, size); });
        CineCameraController::ChangeCameraTargetAction.Subscribe(
            this, [this](CameraType type, Transform* target, FollowType follow) {
                targets.push_back({type, target, follow});
            });
        UIController::ShowUIPanelAloneAction.Subscribe(
            this, [this](UIPanelType type) { panels.emplace_back(type, Time::time); });
        PlayerController::ChangedWorldAction.Subscribe(this, [this](WorldType world) { worlds.push_back(world); });

        Scene::BuildScope scope(*scene);
        Canvas& canvas = Canvas::Create(*scene, "Canvas");
        stick = &FloatingJoystick::Create(*scene, canvas.transform());
        container.CurrencyJoystick = stick;

        GameObject& cameraObject = Make("Main Camera");
        camera = &cameraObject.AddComponent<Camera>();
        cameraObject.transform().SetPositionAndRotation(Vector3(0, 12, -10), Euler(50, 0, 0));

        GameObject& heroObject = Make("Hero");
        hero = &heroObject.transform();
        // A bare model: the rig only needs where things are, not how they look.
        GameObject& model = Make("Model", hero);
        HeroRig::Model parts;
        parts.model = &model;
        parts.animator = animator = &model.AddComponent<Animator>();
        parts.toolInHand = dandruffInHand = &Make("DandruffInHand", &model.transform());
        parts.toolOnBack = dandruffOnBack = &Make("DandruffOnBack", &model.transform());
        parts.targetArrow = &Make("TargetArrow", hero);
        arrowBody = &Make("ArrowBody", &parts.targetArrow->transform());
        parts.arrowBody = &arrowBody->transform();
        tracks = &Make("TracksSensor", hero).AddComponent<TestTracesSensor>();

        player =
            &HeroRig::Wire(BuildContext{*scene, container, storage, playerStorage, ResourcesBuilder::BuiltInStorage()},
                           heroObject, parts, *tracks);
        mover = player->characterMover.get();
        stats = player->HeroStats.get();
        detector = player->enemiesDetector.get();
        detectorTrigger = detector->sphereTrigger.get();
        tools = heroObject.GetComponentInChildren<HeroTools>();
        animation = player->AnimationController.get();
        arrow = player->PlayerTargetArrow.get();
        marker = player->attackTarget.get();
    }

    void TearDown() override {
        CineCameraController::ChangeCameraOrphograhicSizeAction.UnsubscribeAll(this);
        CineCameraController::ChangeCameraTargetAction.UnsubscribeAll(this);
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        PlayerController::ChangedWorldAction.UnsubscribeAll(this);
        script.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }

    /// What the start-up sequence does before the player may steer.
    void StartPlaying() {
        player->PrepareToLevel();
        container.InGame = true;
    }

    /// Finger down on the stick and dragged to `direction` (length up to 1); two frames.
    void PushStick(Vector2 direction) {
        script->Press(kStickPress);
        script->MoveTo(kStickPress + direction * kStickRadius);
    }
    void ReleaseStick() { script->Release(); }

    struct TargetRequest {
        CameraType type;
        Transform* target;
        FollowType follow;
    };

    DependencyContainer container;
    GameStorage storage;
    MemoryPrefsStore store;
    PlayerStorage playerStorage{store};
    std::unique_ptr<InputScript> script;
    FloatingJoystick* stick = nullptr;
    Camera* camera = nullptr;
    Transform* hero = nullptr;
    CharacterMover* mover = nullptr;
    HeroStats* stats = nullptr;
    EnemiesDetector* detector = nullptr;
    SphereCollider* detectorTrigger = nullptr;
    TestTracesSensor* tracks = nullptr;
    Animator* animator = nullptr;
    HeroTools* tools = nullptr;
    GameObject* dandruffInHand = nullptr;
    GameObject* dandruffOnBack = nullptr;
    AnimationController* animation = nullptr;
    PlayerTargetArrow* arrow = nullptr;
    GameObject* arrowBody = nullptr;
    AttackTarget* marker = nullptr;
    PlayerController* player = nullptr;

    std::vector<std::pair<CameraType, float>> zooms;
    std::vector<TargetRequest> targets;
    std::vector<std::pair<UIPanelType, float>> panels;  // panel, Time::time when asked
    std::vector<WorldType> worlds;
};

}  // namespace hunt::test
