#include "game/scene/HeroBuilder.h"

#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowBlob.h"
#include "engine/render/SharedMeshes.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroRig.h"
#include "game/hero/HeroSkins.h"
#include "game/hero/PlayerController.h"
#include "game/kit/Humanoid.h"
#include "game/kit/Palette.h"
#include "game/world/TracesStepDetector.h"

namespace hunt {

namespace {

// Seconds of the sword arm's swing: its strike falls on the damage moment of the hero's attack.
constexpr float kSwingSeconds = 0.6f;

// Armour that grows with the attack level: shoulder pads first, then a cape, then a breastplate.
// The pieces start hidden; the loaded record shows the ones its level has reached.
std::vector<HeroSkins::Skin> BuildSkins(Scene& scene, const Humanoid& figure) {
    Transform& body = *figure.body;
    GameObject& pads = CreateMeshPart(scene, body, "ShoulderPads", nullptr, Palette::Iron, {0, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        CreateMeshPart(scene, pads.transform(), side < 0 ? "LeftPad" : "RightPad", SharedMeshes::Sphere(0.17f, 10, 6),
                       Palette::Iron, {0.36f * side, 0.4f, 0}, {0, 0, -20.0f * side})
            .transform()
            .localScale = Vector3(1.0f, 0.55f, 1.0f);
    }
    // Between the body and the bag, wider and longer than the bag so it shows around it.
    GameObject& cape = CreateMeshPart(scene, body, "Cape", SharedMeshes::Box({0.62f, 1.0f, 0.03f}), Palette::Awning,
                                      {0, -0.02f, -0.33f}, {-6, 0, 0});
    GameObject& plate = CreateMeshPart(scene, body, "Breastplate", SharedMeshes::Box({0.46f, 0.42f, 0.1f}),
                                       Palette::Steel, {0, 0.12f, 0.28f});
    std::vector<HeroSkins::Skin> skins{{2, &pads}, {4, &cape}, {6, &plate}};
    for (const HeroSkins::Skin& skin : skins) skin.SkinObject->SetActive(false);
    return skins;
}

HeroRig::Model BuildModel(Scene& scene, GameObject& hero) {
    const Humanoid figure = BuildHumanoid(scene, hero.transform(), HumanoidShape::Hero(),
                                          HumanoidLook{Palette::HeroTunic, Palette::Skin, Palette::Trousers});
    Transform& head = *figure.head;
    CreateMeshPart(scene, head, "HatBrim", SharedMeshes::Cylinder(0.36f, 0.05f, 12), Palette::HeroHat, {0, 0.16f, 0});
    CreateMeshPart(scene, head, "Hat", SharedMeshes::Cone(0.24f, 0.42f, 10), Palette::HeroHat, {0, 0.38f, 0});
    CreateMeshPart(scene, *figure.body, "Bag", SharedMeshes::Box({0.5f, 0.55f, 0.28f}), Palette::Leather,
                   {0, 0.1f, -0.36f});

    // The pose reads the move blend the hero's animation driver writes.
    figure.pose->speedParameter = AnimationController::kMoveBlendVertical;
    figure.pose->attackDuration = kSwingSeconds;

    HeroRig::Model model;
    model.model = figure.model;
    model.animator = figure.animator;
    model.skinProperty = PlayerPropertyType::AttackForce;
    model.skins = BuildSkins(scene, figure);
    model.swordInHand =
        &CreateMeshPart(scene, *figure.rightArm, "SwordInHand", nullptr, Palette::Steel, {0, -0.32f, 0.1f}, {90, 0, 0});
    CreateMeshPart(scene, model.swordInHand->transform(), "Blade", SharedMeshes::Box({0.08f, 0.9f, 0.03f}),
                   Palette::Steel, {0, 0.5f, 0});
    CreateMeshPart(scene, model.swordInHand->transform(), "Hilt", SharedMeshes::Box({0.26f, 0.06f, 0.06f}),
                   Palette::DarkWood, {0, 0.05f, 0});
    model.swordOnBack = &CreateMeshPart(scene, *figure.body, "SwordOnBack", SharedMeshes::Box({0.07f, 0.9f, 0.03f}),
                                        Palette::Steel, {0.2f, 0.1f, -0.52f}, {0, 0, 30});
    model.toolInHand =
        &CreateMeshPart(scene, *figure.rightArm, "TrackToolInHand", SharedMeshes::Cylinder(0.05f, 0.8f, 6),
                        Palette::DarkWood, {0, -0.32f, 0.15f}, {70, 0, 0});
    model.toolOnBack = &CreateMeshPart(scene, *figure.body, "TrackToolOnBack", SharedMeshes::Cylinder(0.04f, 0.8f, 6),
                                       Palette::DarkWood, {-0.2f, 0.1f, -0.52f}, {0, 0, -30});

    model.targetArrow = &scene.CreateGameObject("TargetArrow", &hero.transform());
    model.arrowBody = &CreateMeshPart(scene, model.targetArrow->transform(), "ArrowBody",
                                      SharedMeshes::Cone(0.25f, 0.6f, 3), Palette::Gold, {0, 0.05f, 1.2f}, {90, 0, 0})
                           .transform();
    return model;
}

// The track sensor sits on an untagged child: a trigger on the hero himself would be tagged
// "Player" and wake every interaction zone within its reach.
TracesStepDetector& BuildTracksSensor(const BuildContext& context, GameObject& hero) {
    GameObject& tracksSensor = context.scene.CreateGameObject("TracksSensor", &hero.transform());
    auto& trigger = tracksSensor.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    auto& tracks = tracksSensor.AddComponent<TracesStepDetector>();
    tracks.gameStorageSO = &context.gameStorage;
    tracks.sphereTrigger = &trigger;
    trigger.radius = tracks.detectingRange;
    return tracks;
}

}  // namespace

PlayerController& HeroBuilder::Build(const BuildContext& context, const Transform& spawnPoint) {
    Scene& scene = context.scene;
    Scene::BuildScope scope(scene);
    GameObject& hero = scene.CreateGameObject("Hero");
    hero.transform().SetPositionAndRotation(spawnPoint.position(), spawnPoint.rotation());
    hero.AddComponent<ShadowBlob>().radius = 0.55f;
    const HeroRig::Model model = BuildModel(scene, hero);
    TracesStepDetector& tracks = BuildTracksSensor(context, hero);
    return HeroRig::Wire(context, hero, model, tracks);
}

}  // namespace hunt
