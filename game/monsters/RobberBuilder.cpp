/*
 * Assembles a camp from the outside in: the template calls Build, which lays out the scenery and
 * has BuildRobber fill the seats. Within a robber the figure comes first, because its height,
 * radius, renderers and animator feed the health bar, body, glow and animation driver added after
 * it. The components are then linked to one another through the robber, which is how his
 * behaviours reach them during play.
 */
#include "game/monsters/RobberBuilder.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/Tags.h"
#include "game/hero/BodyGlow.h"
#include "game/hero/HealthBarBuilder.h"
#include "game/hero/HeroStats.h"
#include "game/kit/RobberFigure.h"
#include "game/monsters/CampfireRobbers.h"
#include "game/monsters/EnemyBody.h"
#include "game/monsters/EnemyRobber.h"
#include "game/monsters/MobAnimationController.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/RobberAttacker.h"

namespace hunt {

namespace {

constexpr Color kDeathColor{0.26f, 0.24f, 0.24f, 1.0f};
// Metres above the head, so the bar never sits on the hood.
constexpr float kHealthBarLift = 0.4f;

}  // namespace

EnemyRobber& RobberBuilder::BuildRobber(Scene& scene, CampfireRobbers& camp, const Vector3& localPosition, float facing,
                                        const MonsterAssets& assets) {
    Scene::BuildScope scope(scene);
    GameObject& root = scene.CreateGameObject("Robber", &camp.transform());
    root.tag = Tags::Enemy();
    Transform& t = root.transform();
    t.localPosition = localPosition;
    t.localRotation = Euler(0.0f, facing, 0.0f);
    const RobberFigure figure = BuildRobberFigure(scene, t);

    auto& robber = root.AddComponent<EnemyRobber>();
    robber.dependencyContainerSO = assets.dependencyContainer;
    robber.playerStorageSO = assets.playerStorage;
    robber.gameStorageSO = assets.gameStorage;
    robber.parentCampfire = &camp;
    robber.swordType = SwordType::People;

    auto& stats = root.AddComponent<HeroStats>();
    stats.gameStorageSO = assets.gameStorage;
    // The balance gives the health when the enemy is readied. SetHealth only ever raises the
    // maximum, so the authored one starts below any balance value: readied, the enemy is whole.
    stats.MaxHealth = 1;
    stats.Health = 1;
    robber.stats = &stats;
    HealthBarBuilder::Build(scene, stats, figure.height + kHealthBarLift, assets.dependencyContainer);

    GameObject& model = *figure.figure.model;
    auto& glow = model.AddComponent<BodyGlow>();
    // The glow and the robber each keep their own list of the same body renderers.
    for (MeshRenderer* renderer : figure.bodyRenderers) {
        glow.skinnedMeshRenderers.emplace_back(renderer);
        robber.skinnedMeshRendererBody.emplace_back(renderer);
    }
    robber.bodyGlow = &glow;
    robber.deathMaterial = Material::Create("RobberDeath", kDeathColor);

    auto& animation = root.AddComponent<MobAnimationController>();
    animation.mobAnimator = figure.figure.animator;
    robber.AnimationController = &animation;
    // A figure may come without a pose. Where there is one, it takes its parameter names from
    // MobAnimationController, so the driver and the pose agree on them.
    if (CharacterPose* pose = figure.figure.pose) {
        pose->speedParameter = MobAnimationController::kMove;
        pose->deathParameter = MobAnimationController::kDeath;
        pose->attackTrigger = MobAnimationController::kAttack;
    }

    // Radius and height come from the figure, so the body is sized to the model, while speed and
    // detector range are the same for every robber.
    const EnemyBody parts = EnemyBody::Add(scene, root, figure.radius, figure.height, kRunSpeed, kDetectorRange);
    robber.meshAgent = parts.agent;
    robber.enemyCapsuleCollider = parts.collider;
    robber.MonsterDetector = parts.detector;

    auto& attacker = root.AddComponent<RobberAttacker>();
    // The swing finds both its animation and its target through this link; without it a swing
    // would run its full time and hit nobody.
    attacker.parentRobber = &robber;
    robber.RobberAttacker = &attacker;
    return robber;
}

CampfireRobbers& RobberBuilder::Build(Scene& scene, Transform* parent, const MonsterAssets& assets) {
    HUNT_ASSERT(assets.dependencyContainer != nullptr,
                "RobberBuilder needs the scene registry (MonsterAssets::dependencyContainer)");
    Scene::BuildScope scope(scene);
    GameObject& root = scene.CreateGameObject("CampfireRobbers", parent);
    auto& camp = root.AddComponent<CampfireRobbers>();
    const CampFigure scenery = BuildCampFigure(scene, root.transform());
    // The seat count also bounds the loop: scenery with one seat gives a camp of one robber, and
    // none gives an empty camp.
    for (int i = 0; i < kRobbersPerCamp && i < static_cast<int>(scenery.seats.size()); ++i) {
        // Seats are measured from the camp's origin, where the fire is taken to be, so the way to
        // it is the seat negated. The angle is a yaw from +Z: a seat at (2, 0, 0) gives atan2(-2,
        // 0), which is -90 degrees, facing -X.
        const Vector3 seat = scenery.seats[static_cast<std::size_t>(i)];
        // Each robber faces the fire from his seat.
        const float facing = glm::degrees(std::atan2(-seat.x, -seat.z));
        BuildRobber(scene, camp, seat, facing, assets);
    }
    return camp;
}

Template RobberBuilder::CampTemplate(const MonsterAssets& assets) {
    // The lambda holds its own copy of the struct, so the caller's may go out of scope, but the
    // objects its pointers name must still exist whenever a camp is made.
    return Template("CampfireRobbers", [assets](Scene& scene, Transform* parent) -> GameObject& {
        return Build(scene, parent, assets).gameObject();
    });
}

}  // namespace hunt
