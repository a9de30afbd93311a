#include "game/scene/HeroBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowBlob.h"
#include "game/frame/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/AttackTarget.h"
#include "game/hero/EnemiesDetector.h"
#include "game/hero/HeroBag.h"
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/scene/GameSession.h"
#include "game/resources/ResourcesStack.h"
#include "game/resources/ResourcesStorage.h"
#include "game/world/TracesStepDetector.h"

namespace hunt {

namespace {

// The hero stands out from the calm village: a blue tunic, a red hat, light skin.
constexpr Color kTunic{0.20f, 0.42f, 0.78f, 1.0f};
constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1.0f};
constexpr Color kHat{0.80f, 0.22f, 0.18f, 1.0f};
constexpr Color kTrousers{0.30f, 0.24f, 0.20f, 1.0f};
constexpr Color kBag{0.58f, 0.40f, 0.22f, 1.0f};
constexpr Color kSteel{0.82f, 0.84f, 0.88f, 1.0f};
constexpr Color kHandle{0.40f, 0.26f, 0.14f, 1.0f};
constexpr Color kArrow{0.95f, 0.80f, 0.25f, 1.0f};

}  // namespace

PlayerController& HeroBuilder::Build(Scene& scene, GameSession& session, const Transform& spawnPoint) {
    GameObject& hero = scene.CreateGameObject("Hero");
    hero.tag = Tags::Player();
    hero.transform().SetPositionAndRotation(spawnPoint.position(), spawnPoint.rotation());
    auto& mover = hero.AddComponent<CharacterMover>();
    mover.radius = 0.4f;
    mover.height = 1.8f;
    auto& stats = hero.AddComponent<HeroStats>();
    stats.gameStorageSO = &session.gameStorage;
    auto& detector = hero.AddComponent<EnemiesDetector>();
    detector.dependencyContainerSO = &session.dependencyContainer;
    auto& sensor = scene.CreateGameObject("EnemiesTrigger", &hero.transform()).AddComponent<SphereCollider>();
    sensor.isTrigger = true;
    sensor.radius = detector.detectorRange;
    detector.sphereTrigger = &sensor;
    // The track sensor sits on an untagged child: a trigger on the hero himself would be tagged
    // "Player" and wake every interaction zone within its reach.
    GameObject& tracksSensor = scene.CreateGameObject("TracksSensor", &hero.transform());
    auto& tracksTrigger = tracksSensor.AddComponent<SphereCollider>();
    tracksTrigger.isTrigger = true;
    auto& tracks = tracksSensor.AddComponent<TracesStepDetector>();
    tracks.gameStorageSO = &session.gameStorage;
    tracks.sphereTrigger = &tracksTrigger;
    tracksTrigger.radius = tracks.detectingRange;
    auto& bag = hero.AddComponent<HeroBag>();
    bag.playerStorageSO = &session.playerStorage;
    auto& stack = hero.AddComponent<ResourcesStack>();
    stack.dependencyContainerSO = &session.dependencyContainer;
    stack.playerStorageSO = &session.playerStorage;
    stack.resourcesStorageSO = &ResourcesStorage::BuiltIn();
    hero.AddComponent<ShadowBlob>().radius = 0.55f;

    // The model: parts the renderer poses; the game never depends on a pose.
    GameObject& model = scene.CreateGameObject("Model", &hero.transform());
    Transform& m = model.transform();
    auto& animator = model.AddComponent<Animator>();
    GameObject& body = CreateMeshPart(scene, m, "Body", Mesh::Capsule(0.32f, 1.0f, 10), kTunic, {0, 0.95f, 0});
    GameObject& head = CreateMeshPart(scene, m, "Head", Mesh::Sphere(0.26f, 12, 8), kSkin, {0, 1.65f, 0});
    CreateMeshPart(scene, head.transform(), "HatBrim", Mesh::Cylinder(0.36f, 0.05f, 12), kHat, {0, 0.16f, 0});
    CreateMeshPart(scene, head.transform(), "Hat", Mesh::Cone(0.24f, 0.42f, 10), kHat, {0, 0.38f, 0});
    GameObject& leftArm = CreateMeshPart(scene, m, "LeftArm", Mesh::Capsule(0.09f, 0.6f, 6), kTunic, {-0.4f, 1.05f, 0});
    GameObject& rightArm = CreateMeshPart(scene, m, "RightArm", Mesh::Capsule(0.09f, 0.6f, 6), kTunic, {0.4f, 1.05f, 0});
    GameObject& leftLeg = CreateMeshPart(scene, m, "LeftLeg", Mesh::Capsule(0.11f, 0.6f, 6), kTrousers, {-0.15f, 0.3f, 0});
    GameObject& rightLeg = CreateMeshPart(scene, m, "RightLeg", Mesh::Capsule(0.11f, 0.6f, 6), kTrousers, {0.15f, 0.3f, 0});
    CreateMeshPart(scene, body.transform(), "Bag", Mesh::Box({0.5f, 0.55f, 0.28f}), kBag, {0, 0.1f, -0.36f});
    auto& pose = model.AddComponent<CharacterPose>();
    pose.animator = &animator;
    pose.body = &body.transform();
    pose.head = &head.transform();
    pose.leftArm = &leftArm.transform();
    pose.rightArm = &rightArm.transform();
    pose.leftLeg = &leftLeg.transform();
    pose.rightLeg = &rightLeg.transform();

    // Tools: a sword for fights, the track tool while following tracks; each has a place in the
    // hand and one on the back.
    auto& tools = model.AddComponent<HeroTools>();
    tools.playerStorageSO = &session.playerStorage;
    GameObject& swordInHand = CreateMeshPart(scene, rightArm.transform(), "SwordInHand", nullptr, kSteel, {0, -0.32f, 0.1f}, {90, 0, 0});
    CreateMeshPart(scene, swordInHand.transform(), "Blade", Mesh::Box({0.08f, 0.9f, 0.03f}), kSteel, {0, 0.5f, 0});
    CreateMeshPart(scene, swordInHand.transform(), "Hilt", Mesh::Box({0.26f, 0.06f, 0.06f}), kHandle, {0, 0.05f, 0});
    GameObject& swordOnBack = CreateMeshPart(scene, body.transform(), "SwordOnBack", Mesh::Box({0.07f, 0.9f, 0.03f}), kSteel,
                                   {0.2f, 0.1f, -0.52f}, {0, 0, 30});
    GameObject& toolInHand = CreateMeshPart(scene, rightArm.transform(), "TrackToolInHand", Mesh::Cylinder(0.05f, 0.8f, 6), kHandle,
                                  {0, -0.32f, 0.15f}, {70, 0, 0});
    GameObject& toolOnBack = CreateMeshPart(scene, body.transform(), "TrackToolOnBack", Mesh::Cylinder(0.04f, 0.8f, 6), kHandle,
                                  {-0.2f, 0.1f, -0.52f}, {0, 0, -30});
    tools.toolSets.push_back({HeroToolType::Sword, HeroTools::SwordType::Monster,
                              {HeroTools::Tool{1, &swordInHand, &swordOnBack, nullptr}}});
    tools.toolSets.push_back({HeroToolType::Sword, HeroTools::SwordType::People,
                              {HeroTools::Tool{1, &swordInHand, &swordOnBack, nullptr}}});
    tools.toolSets.push_back({HeroToolType::Dandruff, HeroTools::SwordType::None,
                              {HeroTools::Tool{1, &toolInHand, &toolOnBack, nullptr}}});

    auto& animation = model.AddComponent<AnimationController>();
    animation.animationStateMachine = &animator;
    animation.HeroTools = &tools;
    animation.attackAnimationSets = {AttackAnimationSet{AttackType::Default, 0.3f, 0.8f, 1.0f, {0.0f, 1.0f}}};
    animation.animationSetValues = {
        {AnimationSetValue::AnimationType::Default, 0.0f},
        {AnimationSetValue::AnimationType::Run_Dandruff, 2.0f},
        {AnimationSetValue::AnimationType::Idle_Dandruff, 5.0f},
    };

    GameObject& arrowObject = scene.CreateGameObject("TargetArrow", &hero.transform());
    auto& arrow = arrowObject.AddComponent<PlayerTargetArrow>();
    GameObject& arrowBody = CreateMeshPart(scene, arrowObject.transform(), "ArrowBody", Mesh::Cone(0.25f, 0.6f, 3), kArrow,
                                 {0, 0.05f, 1.2f}, {90, 0, 0});
    arrow.bodyTransfrom = &arrowBody.transform();

    auto& marker = scene.CreateGameObject("AttackTarget").AddComponent<AttackTarget>();

    auto& player = hero.AddComponent<PlayerController>();
    player.dependencyContainerSO = &session.dependencyContainer;
    player.gameStorageSO = &session.gameStorage;
    player.AnimationController = &animation;
    player.StepDetector = &tracks;
    player.HeroBag = &bag;
    player.PlayerTargetArrow = &arrow;
    player.ResourcesStack = &stack;
    player.HeroStats = &stats;
    player.characterMover = &mover;
    player.enemiesDetector = &detector;
    player.attackTarget = &marker;
    player.baseSpeed = kBaseSpeed;
    animation.playerController = &player;
    return player;
}

}  // namespace hunt
