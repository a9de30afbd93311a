#include "game/hero/HeroRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/AttackTarget.h"
#include "game/hero/EnemiesDetector.h"
#include "game/hero/HealthBarBuilder.h"
#include "game/hero/HeroBag.h"
#include "game/hero/HeroSkins.h"
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/hero/ResourcesStack.h"
#include "game/hero/TracesSensor.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"

namespace hunt {

namespace {

constexpr float kCanvasUnit = 0.01f;  // metres per canvas unit
// Just above the ground, so the ring is not lost in it, and below every foot.
constexpr float kMarkerLift = 0.05f;
constexpr float kMarkerFillAlpha = 0.22f;

// The marker under the enemy about to be struck: a red ring with a faint red disc inside, lying
// flat on the ground, on a world canvas so the whole marker fades as one.
AttackTarget& BuildAttackTarget(Scene& scene, Transform& hero) {
    GameObject& object = scene.CreateGameObject("AttackTarget", &hero);
    auto& marker = object.AddComponent<AttackTarget>();

    GameObject& root = CreateUIObject(scene, "Canvas", &object.transform());
    auto& rect = static_cast<RectTransform&>(root.transform());
    const float size = HeroRig::kMarkerDiameter / kCanvasUnit;
    rect.sizeDelta = Vector2(size, size);
    rect.localScale = Vector3(kCanvasUnit);
    rect.localPosition = Vector3(0.0f, kMarkerLift, 0.0f);
    rect.localRotation = Euler(90.0f, 0.0f, 0.0f);
    root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    auto& group = root.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.alpha = 0.0f;  // nobody to mark yet

    RectTransform& body = WidgetFactory::Stretch(scene, rect, "Body");
    WidgetFactory::Picture(WidgetFactory::Stretch(scene, body, "Fill"), "circle",
                           Palette::WithAlpha(Palette::Danger, kMarkerFillAlpha))
        .type = ImageType::Simple;
    WidgetFactory::Picture(body, "ring", Palette::Danger).type = ImageType::Simple;
    marker.canvasGroup = &group;
    marker.bodyTransform = &body;
    return marker;
}

}  // namespace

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
    HealthBarBuilder::Build(scene, stats, kHealthBarHeight, &context.dependencyContainer);
    // The detector's trigger sits on an untagged child: a trigger on the hero himself would be
    // tagged "Player" and wake every interaction zone within its reach. The detector goes beside
    // it, since a trigger's contacts reach only the components of its own object.
    GameObject& enemiesTrigger = scene.CreateGameObject("EnemiesTrigger", &hero.transform());
    auto& detector = enemiesTrigger.AddComponent<EnemiesDetector>();
    detector.dependencyContainerSO = &context.dependencyContainer;
    auto& sensor = enemiesTrigger.AddComponent<SphereCollider>();
    sensor.isTrigger = true;
    sensor.radius = detector.detectorRange;
    detector.sphereTrigger = &sensor;
    auto& bag = hero.AddComponent<HeroBag>();
    bag.playerStorageSO = &context.playerStorage;
    // Coins are piled on the hero's stack, not carried in the bag: only heads take its room.
    bag.resourceTypes.assign(HeadResourceTypes.begin(), HeadResourceTypes.end());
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

    auto& skins = model.model->AddComponent<HeroSkins>();
    skins.playerStorageSO = &context.playerStorage;
    skins.playerPropertyType = model.skinProperty;
    skins.skins = model.skins;

    auto& animation = model.model->AddComponent<AnimationController>();
    animation.animationStateMachine = model.animator;
    animation.HeroTools = &tools;
    animation.attackAnimationSets = {AttackAnimationSet{AttackType::Default, 0.3f, 0.8f, 1.0f, {0.0f, 1.0f}}};
    animation.animationSetValues = {
        {AnimationSetValue::AnimationType::Default, 0.0f},      {AnimationSetValue::AnimationType::Run_Sword, 1.0f},
        {AnimationSetValue::AnimationType::Run_Dandruff, 2.0f}, {AnimationSetValue::AnimationType::Idle_Weapon, 3.0f},
        {AnimationSetValue::AnimationType::Idle_Dizzy, 4.0f},   {AnimationSetValue::AnimationType::Idle_Dandruff, 5.0f},
    };

    auto& arrow = model.targetArrow->AddComponent<PlayerTargetArrow>();
    arrow.bodyTransfrom = model.arrowBody;

    AttackTarget& marker = BuildAttackTarget(scene, hero.transform());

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
