/*
 * Assembles the tutorial as one "Tutorial" tree under the hub and wires its components together by
 * pointer. Each authored step becomes a node holding a target and, for an upgrade step, the
 * control that refers to that target. The marker, the arrow and the line follow, and the guide
 * comes last because it needs the arrow, the path and the line to exist. The returned parts only
 * point at components the scene holds, and one target can appear there under several station
 * names.
 */
#include "game/tutorial/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/BuildContext.h"
#include "game/kit/Palette.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialArrowPath.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPathGuide.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialTargetArrow.h"
#include "game/tutorial/TutorialTargetBuyer.h"
#include "game/tutorial/UpgradeTutorialControl.h"

namespace hunt {

namespace {

// A flat gold arrow lying just above the ground, pointing along its object's +Z: the shaft and the
// head are big enough to read at the hub's zoom on a phone.
GameObject& ArrowBody(Scene& scene, Transform& parent) {
    GameObject& body = scene.CreateGameObject("ArrowBody", &parent);
    // The parts hang from one body object, so switching that object off hides shaft and head
    // together. The head's quarter turn about X swings the cone's axis from up to +Z, in line with
    // the shaft.
    CreateMeshPart(scene, body.transform(), "Shaft", SharedMeshes::Box(Vector3(0.35f, 0.12f, 1.1f)), Palette::Gold,
                   {0.0f, 0.0f, 0.15f});
    CreateMeshPart(scene, body.transform(), "Head", SharedMeshes::Cone(0.55f, 0.8f, 12), Palette::Gold,
                   {0.0f, 0.0f, 0.65f}, {90.0f, 0.0f, 0.0f});
    return body;
}

// A big downward cone that bobs over the step, with a ring on the ground below it.
GameObject& MarkerBody(Scene& scene, Transform& parent, float height) {
    GameObject& body = scene.CreateGameObject("MarkerBody", &parent);
    // Cone and cap hang from a node of their own so that the tween moves them together, while the
    // ring, a child of the body, stays where it is.
    GameObject& bob = scene.CreateGameObject("Bob", &body.transform());
    CreateMeshPart(scene, bob.transform(), "Cone", SharedMeshes::Cone(0.6f, 1.2f, 14), Palette::Gold,
                   {0.0f, 0.0f, 0.0f}, {180.0f, 0.0f, 0.0f});
    CreateMeshPart(scene, bob.transform(), "Cap", SharedMeshes::Sphere(0.35f, 12, 8), Palette::Gold,
                   {0.0f, 0.55f, 0.0f});
    // The bob runs from local y 0 to 0.6 in 0.6 seconds and back again, without end.
    DOLocalMoveY(bob.transform(), 0.6f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    // The ring lies on the ground under the marker, whatever height the marker floats at.
    CreateMeshPart(scene, body.transform(), "Ring", SharedMeshes::Disc(1.3f, 28, 1.0f), Palette::Gold,
                   {0.0f, 0.03f - height, 0.0f}, {-90.0f, 0.0f, 0.0f});
    return body;
}

TutorialTarget& AddTarget(GameObject& station, const TutorialStep& step, const BuildContext& context) {
    TutorialTarget* target = nullptr;
    // The presence of heads alone decides the class. The fields below are set through the base
    // pointer, so both kinds get the same wiring. The class matters later too:
    // TutorialTarget::IsTickAllowed holds back plain targets but lets a subclass through.
    if (!step.monsterHeads.empty()) {
        auto& buyer = station.AddComponent<TutorialTargetBuyer>();
        buyer.monsterHeads = step.monsterHeads;
        target = &buyer;
    } else {
        target = &station.AddComponent<TutorialTarget>();
    }
    target->dependencyContainerSO = &context.dependencyContainer;
    target->playerStorageSO = &context.playerStorage;
    target->Priority = step.priority;
    target->Necessary = step.necessary;
    target->UseAdditionalArrow = step.useAdditionalArrow;
    target->AdditionalArrowOffset = step.arrowOffset;
    target->NeedResources = step.needResources;
    return *target;
}

}  // namespace

TutorialParts TutorialBuilder::Build(const BuildContext& context, Transform& hub, const TutorialSteps& steps) {
    Scene& scene = context.scene;
    // Fields are assigned after AddComponent throughout this method. A component whose Awake ran
    // before that would find null pointers; TutorialController::Awake, for one, would then skip
    // its registration.
    Scene::BuildScope scope(scene);
    TutorialParts parts;

    GameObject& root = scene.CreateGameObject("Tutorial", &hub);
    auto& controller = root.AddComponent<TutorialController>();
    controller.dependencyContainerSO = &context.dependencyContainer;
    parts.controller = &controller;

    for (const TutorialStep& step : steps.steps) {
        Transform* station = hub.Find(step.station);
        HUNT_ASSERT(station != nullptr,
                    "TutorialBuilder::Build: every tutorial step needs its station in the hub "
                    "(the content check compares tutorial.json with hub.json)");
        // A node of its own at the station: the stations' objects are switched off and on by the
        // tutorial itself (the construction site, the built smithy), and a step must stay awake
        // to join the list at the level start.
        GameObject& node = scene.CreateGameObject("TutorialStep_" + step.station, &root.transform());
        // The node hangs from the tutorial root, not from the station, so it needs the station's
        // world pose. This is a copy made once: a station moved later does not take its step
        // along.
        node.transform().SetPositionAndRotation(station->position(), station->rotation());
        TutorialTarget& target = AddTarget(node, step, context);
        parts.targets[step.station] = &target;
        // Shared stations get the same pointer, not a second target. A step on "A" with alsoFor
        // "B" gives targets["A"] == targets["B"], so completing it through either one completes it
        // for both. The upgrades map lists the step's own station only.
        for (const std::string& other : step.alsoFor) parts.targets[other] = &target;
        if (step.upgradeProperty) {
            auto& upgrade = node.AddComponent<UpgradeTutorialControl>();
            upgrade.dependencyContainerSO = &context.dependencyContainer;
            upgrade.playerStorageSO = &context.playerStorage;
            upgrade.TargetProperty = *step.upgradeProperty;
            upgrade.proprtyLevelTarget = step.upgradeLevel;
            // TutorialController::GetCurrencyTargetProperty finds the control by comparing this
            // pointer with the arrow's current target.
            upgrade.TutorialTarget = &target;
            parts.upgrades[step.station] = &upgrade;
        }
    }

    GameObject& markerObject = scene.CreateGameObject("TutorialTargetArrow", &root.transform());
    auto& marker = markerObject.AddComponent<TutorialTargetArrow>();
    // With a height of 4.0 the ring lands at local y 0.03 - 4.0 = -3.97, which is 3 cm above the
    // ground when the body floats 4 m up, the default y of a step's arrowOffset.
    marker.bodyContainer = &MarkerBody(scene, markerObject.transform(), 4.0f);

    GameObject& arrowObject = scene.CreateGameObject("TutorialArrow", &root.transform());
    auto& arrow = arrowObject.AddComponent<TutorialArrow>();
    arrow.dependencyContainerSO = &context.dependencyContainer;
    arrow.distanceForShow = steps.distanceForShow;
    arrow.offsetPosition = steps.arrowOffset;
    arrow.tutorialTargetArrow = &marker;
    GameObject& body = ArrowBody(scene, arrowObject.transform());
    // Only the body is switched off; the arrow object stays active, so the component on it is not
    // disabled as well.
    body.SetActive(false);
    arrow.arrowTransform = &body;
    parts.arrow = &arrow;

    GameObject& pathObject = scene.CreateGameObject("TutorialArrowPath", &root.transform());
    auto& line = pathObject.AddComponent<LineRenderer>();
    // The line stays off until TutorialPathGuide::LateUpdate finds a goal, and then turns on only
    // if useLineRenderer is set.
    line.SetEnabled(false);
    line.widthMultiplier = 0.45f;
    line.textureMode = LineTextureMode::Tile;
    line.SetColors(Color(Palette::Gold.r, Palette::Gold.g, Palette::Gold.b, 0.95f),
                   Color(Palette::Gold.r, Palette::Gold.g, Palette::Gold.b, 0.55f));
    auto& path = pathObject.AddComponent<TutorialArrowPath>();
    path.dependencyContainerSO = &context.dependencyContainer;
    path.useLineRenderer = steps.drawPath;
    path.height = steps.pathHeight;
    path.pathRenderer = &line;
    parts.path = &path;

    auto& guide = root.AddComponent<TutorialPathGuide>();
    guide.arrow = &arrow;
    guide.path = &path;
    guide.line = &line;
    return parts;
}

}  // namespace hunt
