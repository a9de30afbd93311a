#include "game/hero/HeroRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "game/frame/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/AttackTarget.h"
#include "game/hero/EnemiesDetector.h"
#include "game/hero/HeroBag.h"
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/hero/ResourcesStack.h"
#include "game/hero/TracesSensor.h"

namespace hunt {

PlayerController& HeroRig::Wire(const BuildContext& context, GameObject& hero, const Model& model, TracesSensor& tracks,
                                float baseSpeed) {
    HUNT_ASSERT(model.model != nullptr && model.animator != nullptr,
                "HeroRig::Wire needs the model object and its Animator (HeroRig::Model::model, animator)");
    HUNT_ASSERT(model.targetArrow != nullptr && model.arrowBody != nullptr,
                "HeroRig::Wire needs the target arrow object and its body (HeroRig::Model::targetArrow, arrowBody)");
    Scene& scene = context.scene;
    Scene::BuildScope scope(scene);
    hero.tag = Tags::Player();

    auto& mover = hero.AddComponent<CharacterMover>();
    mover.radius = kMoverRadius;
    mover.height = kMoverHeight;
    // The capsule's bottom must sit on the hero's feet, or he stands sunk into the ground.
    mover.center = Vector3(0.0f, kMoverHeight * 0.5f, 0.0f);
    auto& stats = hero.AddComponent<HeroStats>();
    stats.gameStorageSO = &context.gameStorage;
    auto& detector = hero.AddComponent<EnemiesDetector>();
    detector.dependencyContainerSO = &context.dependencyContainer;
    // The detector's trigger sits on an untagged child: a trigger on the hero himself would be
    // tagged "Player" and wake every interaction zone within its reach.
    auto& sensor = scene.CreateGameObject("EnemiesTrigger", &hero.transform()).AddComponent<SphereCollider>();
    sensor.isTrigger = true;
    sensor.radius = detector.detectorRange;
    detector.sphereTrigger = &sensor;
    auto& bag = hero.AddComponent<HeroBag>();
    bag.playerStorageSO = &context.playerStorage;
    auto& stack = hero.AddComponent<ResourcesStack>();
    stack.dependencyContainerSO = &context.dependencyContainer;
    stack.playerStorageSO = &context.playerStorage;
    stack.resourcesStorageSO = &context.resources;

    // Tools: a sword for fights (against monsters and robbers alike), the track tool while
    // following tracks; each has a place in the hand and one on the back.
    auto& tools = model.model->AddComponent<HeroTools>();
    tools.playerStorageSO = &context.playerStorage;
    if (model.swordInHand != nullptr || model.swordOnBack != nullptr) {
        const HeroTools::Tool sword{1, model.swordInHand, model.swordOnBack, nullptr};
        tools.toolSets.push_back({HeroToolType::Sword, HeroTools::SwordType::Monster, {sword}});
        tools.toolSets.push_back({HeroToolType::Sword, HeroTools::SwordType::People, {sword}});
    }
    if (model.toolInHand != nullptr || model.toolOnBack != nullptr) {
        tools.toolSets.push_back({HeroToolType::Dandruff,
                                  HeroTools::SwordType::None,
                                  {HeroTools::Tool{1, model.toolInHand, model.toolOnBack, nullptr}}});
    }

    auto& animation = model.model->AddComponent<AnimationController>();
    animation.animationStateMachine = model.animator;
    animation.HeroTools = &tools;
    animation.attackAnimationSets = {AttackAnimationSet{AttackType::Default, 0.3f, 0.8f, 1.0f, {0.0f, 1.0f}}};
    animation.animationSetValues = {
        {AnimationSetValue::AnimationType::Default, 0.0f},
        {AnimationSetValue::AnimationType::Run_Dandruff, 2.0f},
        {AnimationSetValue::AnimationType::Idle_Dandruff, 5.0f},
    };

    auto& arrow = model.targetArrow->AddComponent<PlayerTargetArrow>();
    arrow.bodyTransfrom = model.arrowBody;

    auto& marker = scene.CreateGameObject("AttackTarget").AddComponent<AttackTarget>();

    auto& player = hero.AddComponent<PlayerController>();
    player.dependencyContainerSO = &context.dependencyContainer;
    player.gameStorageSO = &context.gameStorage;
    player.AnimationController = &animation;
    player.StepDetector = &tracks;
    player.HeroBag = &bag;
    player.PlayerTargetArrow = &arrow;
    player.ResourcesStack = &stack;
    player.HeroStats = &stats;
    player.characterMover = &mover;
    player.enemiesDetector = &detector;
    player.attackTarget = &marker;
    player.baseSpeed = baseSpeed;
    animation.playerController = &player;
    return player;
}

}  // namespace hunt
