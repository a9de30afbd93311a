// A small hub for hero tests: a camera, a screen canvas with the floating stick, and the hero with
// every part the controller talks to, built the way the scene builder builds it. Records what the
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
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/resources/ResourcesStack.h"
#include "game/world/TracesStepDetector.h"
#include "support/SceneFixture.h"

namespace hunt::test {

class HeroFixture : public SceneFixture {
protected:
    // The stick's zone is the lower half of a 1080 x 1920 screen; its background radius is 160 px.
    static constexpr Vector2 kStickPress{300.0f, 400.0f};
    static constexpr float kStickRadius = 160.0f;
    static constexpr float kBaseSpeed = 4.0f;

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
        heroObject.tag = "Player";
        hero = &heroObject.transform();
        mover = &heroObject.AddComponent<CharacterMover>();
        stats = &heroObject.AddComponent<HeroStats>();
        detector = &heroObject.AddComponent<EnemiesDetector>();
        detectorTrigger = &Make("EnemiesTrigger", hero).AddComponent<SphereCollider>();
        detectorTrigger->isTrigger = true;
        detector->sphereTrigger = detectorTrigger;
        tracks = &heroObject.AddComponent<TracesStepDetector>();
        heroObject.AddComponent<HeroBag>();
        heroObject.AddComponent<ResourcesStack>();

        GameObject& model = Make("Model", hero);
        animator = &model.AddComponent<Animator>();
        tools = &model.AddComponent<HeroTools>();
        dandruffInHand = &Make("DandruffInHand", &model.transform());
        dandruffOnBack = &Make("DandruffOnBack", &model.transform());
        tools->toolSets.push_back({HeroToolType::Dandruff, HeroTools::SwordType::None,
                                   {HeroTools::Tool{1, dandruffInHand, dandruffOnBack, nullptr}}});
        animation = &model.AddComponent<AnimationController>();
        animation->animationStateMachine = animator;
        animation->HeroTools = tools;
        animation->attackAnimationSets = {AttackAnimationSet{AttackType::Default, 0.4f, 1.0f, 1.0f, {0.0f}}};
        animation->animationSetValues = {
            {AnimationSetValue::AnimationType::Default, 0.0f},
            {AnimationSetValue::AnimationType::Run_Dandruff, 2.0f},
            {AnimationSetValue::AnimationType::Idle_Dandruff, 5.0f},
        };

        GameObject& arrowObject = Make("TargetArrow", hero);
        arrow = &arrowObject.AddComponent<PlayerTargetArrow>();
        arrowBody = &Make("ArrowBody", &arrowObject.transform());
        arrow->bodyTransfrom = &arrowBody->transform();

        marker = &Make("AttackTarget").AddComponent<AttackTarget>();

        player = &heroObject.AddComponent<PlayerController>();
        player->dependencyContainerSO = &container;
        player->gameStorageSO = &storage;
        player->AnimationController = animation;
        player->StepDetector = tracks;
        player->HeroBag = heroObject.GetComponent<HeroBag>();
        player->PlayerTargetArrow = arrow;
        player->ResourcesStack = heroObject.GetComponent<ResourcesStack>();
        player->HeroStats = stats;
        player->characterMover = mover;
        player->enemiesDetector = detector;
        player->attackTarget = marker;
        player->baseSpeed = kBaseSpeed;
        animation->playerController = player;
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
    std::unique_ptr<InputScript> script;
    FloatingJoystick* stick = nullptr;
    Camera* camera = nullptr;
    Transform* hero = nullptr;
    CharacterMover* mover = nullptr;
    HeroStats* stats = nullptr;
    EnemiesDetector* detector = nullptr;
    SphereCollider* detectorTrigger = nullptr;
    TracesStepDetector* tracks = nullptr;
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
