/*
 * Assembles villagers and the objects that manage them. Build hangs a controller under the hub's
 * gathering area and a pool under the controller, then gives the pool a template. Whenever that
 * template is instantiated, it picks the next outfit and has BuildVisitor put together the
 * navigation agent, body, hat, animation and walking behaviour, wired to each other. The settings
 * are copied into the template, so later changes to the caller's settings do not reach villagers
 * made afterwards.
 */
#include "game/visitors/VisitorsBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowBlob.h"
#include "engine/render/SharedMeshes.h"
#include "game/kit/Humanoid.h"
#include "game/visitors/Visitor.h"
#include "game/visitors/VisitorAnimatorController.h"
#include "game/visitors/VisitorsController.h"
#include "game/visitors/VisitorsPool.h"

namespace hunt {

namespace {

// Villagers are background: earthy, muted clothes so the hero's blue tunic and red hat stay the
// brightest figure in the hub, and hats rather than hoods so nobody reads as a robber.
enum class Headwear { StrawHat, Cap, Kerchief };

// The clothes of one villager. The fields are filled by position in the table below, so their
// order here must match the order of the colours there.
struct Outfit {
    Color tunic;
    Color trousers;
    Color headwear;
    Color skin;
    Headwear kind;
};

// Each row gives tunic, trousers, headwear and skin as red, green, blue and alpha, then the kind
// of hat. Rows can be added once the array size is raised, because the template wraps by the size
// of the table.
constexpr std::array<Outfit, 5> kOutfits{{
    {{0.55f, 0.45f, 0.32f, 1},
     {0.34f, 0.30f, 0.26f, 1},
     {0.86f, 0.76f, 0.50f, 1},
     {0.93f, 0.78f, 0.64f, 1},
     Headwear::StrawHat},
    {{0.45f, 0.50f, 0.36f, 1},
     {0.30f, 0.27f, 0.22f, 1},
     {0.40f, 0.36f, 0.30f, 1},
     {0.80f, 0.62f, 0.48f, 1},
     Headwear::Cap},
    {{0.62f, 0.56f, 0.48f, 1},
     {0.38f, 0.34f, 0.32f, 1},
     {0.66f, 0.52f, 0.44f, 1},
     {0.96f, 0.82f, 0.70f, 1},
     Headwear::Kerchief},
    {{0.48f, 0.42f, 0.46f, 1},
     {0.28f, 0.26f, 0.26f, 1},
     {0.82f, 0.72f, 0.46f, 1},
     {0.70f, 0.52f, 0.40f, 1},
     Headwear::StrawHat},
    {{0.58f, 0.38f, 0.30f, 1},
     {0.36f, 0.32f, 0.28f, 1},
     {0.50f, 0.46f, 0.38f, 1},
     {0.90f, 0.74f, 0.60f, 1},
     Headwear::Cap},
}};

// Parts are parented to the head, so their offsets are in the head's space and the hat follows the
// head's motion. A new kind of headwear needs its own case here, since there is no default and an
// unhandled kind leaves the head bare.
void BuildHeadwear(Scene& scene, Transform& head, const Outfit& outfit) {
    switch (outfit.kind) {
        case Headwear::StrawHat:
            CreateMeshPart(scene, head, "HatBrim", SharedMeshes::Cylinder(0.42f, 0.04f, 14), outfit.headwear,
                           {0, 0.14f, 0});
            CreateMeshPart(scene, head, "HatCrown", SharedMeshes::Cylinder(0.2f, 0.16f, 12), outfit.headwear,
                           {0, 0.24f, 0});
            break;
        case Headwear::Cap:
            CreateMeshPart(scene, head, "Cap", SharedMeshes::Sphere(0.25f, 12, 6), outfit.headwear, {0, 0.1f, -0.02f});
            // The peak sits at positive z, the face side, while the kerchief's knot goes to
            // negative z at the back.
            CreateMeshPart(scene, head, "CapPeak", SharedMeshes::Box({0.3f, 0.03f, 0.16f}), outfit.headwear,
                           {0, 0.1f, 0.24f});
            break;
        case Headwear::Kerchief:
            CreateMeshPart(scene, head, "Kerchief", SharedMeshes::Sphere(0.255f, 12, 6), outfit.headwear,
                           {0, 0.06f, -0.03f});
            CreateMeshPart(scene, head, "KerchiefKnot", SharedMeshes::Sphere(0.07f, 6, 4), outfit.headwear,
                           {0, -0.06f, -0.25f});
            break;
    }
}

// Navigation, shadow and the Visitor component go on the root, while the animation controller goes
// on the model below it. The root must carry the Visitor, because the pool looks for it there. The
// order matters: the agent and the animator have to exist before the Visitor and the animation
// controller can be pointed at them.
GameObject& BuildVisitor(Scene& scene, Transform* parent, DependencyContainer& container,
                         const VisitorsSettings& settings, const Outfit& outfit) {
    GameObject& root = scene.CreateGameObject("Visitor", parent);
    auto& agent = root.AddComponent<NavAgent>();
    agent.speed = settings.walkSpeed;
    // Agent sizes are set on the root, which keeps its scale; the 0.9 scale further down shrinks
    // only the model, so it does not change the space the villager takes up in the crowd.
    agent.radius = 0.35f;
    agent.height = 1.6f;
    agent.angularSpeed = 240.0f;
    root.AddComponent<ShadowBlob>().radius = 0.42f;

    // A little smaller than the hero, so he stands out in a crowd too.
    const Humanoid figure = BuildHumanoid(scene, root.transform(), HumanoidShape::Villager(),
                                          HumanoidLook{outfit.tunic, outfit.skin, outfit.trousers});
    GameObject& model = *figure.model;
    model.transform().localScale = Vector3(0.9f);
    Animator& animator = *figure.animator;
    // The three parameters are declared under the same constants that VisitorAnimatorController
    // writes through, so a renamed parameter stays in step on both sides.
    animator.AddFloat(VisitorAnimatorController::kMoveParameter);
    animator.AddFloat(VisitorAnimatorController::kIdleTypeParameter);
    animator.AddFloat(VisitorAnimatorController::kWalkTypeParameter);
    BuildHeadwear(scene, *figure.head, outfit);

    CharacterPose& pose = *figure.pose;
    // The pose reads the value that SetMove eases, so the steps start and stop with the blend
    // rather than with the agent's raw velocity.
    pose.speedParameter = VisitorAnimatorController::kMoveParameter;
    // An unhurried walk: slower steps and less bounce than the hero's run.
    pose.stepRate = 1.7f;
    pose.bobHeight = 0.04f;

    auto& animation = model.AddComponent<VisitorAnimatorController>();
    animation.animator = &animator;
    // The key lists are copied per villager. SetRandomKey reorders its list in place, and with
    // separate copies one villager's shuffle does not disturb another's.
    animation.idleTypeKeys = settings.idleTypeKeys;
    animation.walkTypeKeys = settings.walkTypeKeys;

    auto& visitor = root.AddComponent<Visitor>();
    visitor.dependencyContainerSO = &container;
    visitor.distanceChangeTarget = settings.distanceChangeTarget;
    visitor.minWaitTime = settings.minWaitTime;
    visitor.maxWaitTime = settings.maxWaitTime;
    visitor.meshAgent = &agent;
    visitor.animatorController = &animation;
    return root;
}

}  // namespace

// The counter lives on the heap and is shared by every copy of the callable, so the outfits keep
// cycling even if the template itself is copied. With five outfits, copies one to five take rows 0
// to 4 and the sixth takes 5 % 5 = 0, so a pool of ten wears each outfit twice. The container is
// captured by reference and must outlive the template; the settings are captured by value.
Template VisitorsBuilder::MakeVisitorTemplate(DependencyContainer& container, const VisitorsSettings& settings) {
    auto made = std::make_shared<std::size_t>(0);
    return Template("Visitor", [&container, settings, made](Scene& scene, Transform* parent) -> GameObject& {
        const Outfit& outfit = kOutfits[(*made)++ % kOutfits.size()];
        return BuildVisitor(scene, parent, container, settings, outfit);
    });
}

// The area is only a parent and a centre for the random points, so a hub without one still gets
// its villagers, drawn around the hub root. The count has to be set before the controller wakes,
// because Awake sizes its list of priorities from it.
VisitorsController& VisitorsBuilder::Build(Scene& scene, DependencyContainer& container, Transform& hubRoot,
                                           const VisitorsSettings& settings) {
    Transform* area = hubRoot.Find("VisitorsArea");
    if (area == nullptr) {
        Debug::LogWarning("VisitorsBuilder: the hub has no VisitorsArea, visitors gather at the hub's centre");
        area = &hubRoot;
    }
    GameObject& object = scene.CreateGameObject("Visitors", area);
    auto& controller = object.AddComponent<VisitorsController>();
    controller.dependencyContainerSO = &container;
    controller.spawnRadius = settings.spawnRadius;
    controller.visitorsInLocation = settings.visitorsInLocation;

    // The pool is a child of the controller's object, and the villagers it makes are parented
    // under the pool.
    auto& pool = scene.CreateGameObject("VisitorsPool", &object.transform()).AddComponent<VisitorsPool>();
    pool.size = settings.poolSize;
    pool.visitorTemplate = MakeVisitorTemplate(container, settings);
    controller.visitorsPool = &pool;
    return controller;
}

}  // namespace hunt
