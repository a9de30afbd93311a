/*
 * Puts robbers and their camp together from shared primitive meshes, each hung on a parent
 * transform with a local offset and a rotation in degrees. A robber begins as the common humanoid;
 * its clothing hangs on the head and body and its club on the right arm, so they follow those
 * parts when a pose moves them. The renderers are gathered last, because a part added later would
 * be missing from the list. The camp is laid out around its parent's origin with the fire in the
 * middle, and hands back the fire object and the seat positions.
 */
#include "game/kit/RobberFigure.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SharedMeshes.h"
#include "game/kit/Palette.h"

namespace hunt {

namespace {

// The camp's own colours: weathered leather and cloth, far from the village's bright tunics.
constexpr Color kLeather{0.27f, 0.20f, 0.15f, 1.0f};
// Shared by the mask and the sash, so a change here recolours both.
constexpr Color kMask{0.62f, 0.10f, 0.10f, 1.0f};
constexpr Color kTrousers{0.18f, 0.17f, 0.16f, 1.0f};
// The loot sack is made of the same cloth as the canvas.
constexpr Color kTent{0.55f, 0.47f, 0.33f, 1.0f};
constexpr Color kAsh{0.22f, 0.21f, 0.20f, 1.0f};
constexpr Color kEmber{1.0f, 0.45f, 0.12f, 1.0f};
constexpr Color kFlame{1.0f, 0.62f, 0.18f, 1.0f};
constexpr Color kFlameTip{0.95f, 0.25f, 0.08f, 1.0f};

// A robber is broad and a little stooped: wider body, thicker limbs, lower head.
constexpr HumanoidShape kRobberShape{0.38f, 1.0f,  0.95f, 0.25f, 1.6f,  0.11f, 0.62f,
                                     0.46f, 1.02f, 0.13f, 0.6f,  0.17f, 0.3f};

// Appends without clearing the list first and sees just the parts that exist at the time of the
// call, so it has to run after the last part is attached.
void Collect(GameObject& root, std::vector<MeshRenderer*>& renderers) {
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) renderers.push_back(renderer);
}

}  // namespace

RobberFigure BuildRobberFigure(Scene& scene, Transform& parent) {
    RobberFigure made;
    made.figure = BuildHumanoid(scene, parent, kRobberShape, HumanoidLook{kLeather, Palette::TannedSkin, kTrousers});
    // A reference into the result, not a copy: the parts are attached to the same humanoid the
    // caller receives.
    Humanoid& f = made.figure;
    // A red mask across the eyes and a hood over the head read from the top-down camera.
    CreateMeshPart(scene, *f.head, "Mask", SharedMeshes::Box({0.52f, 0.12f, 0.2f}), kMask, {0, 0.03f, 0.16f});
    CreateMeshPart(scene, *f.head, "Hood", SharedMeshes::Sphere(0.28f, 8, 5, false), kLeather, {0, 0.07f, -0.05f});
    CreateMeshPart(scene, *f.body, "Belt", SharedMeshes::Cylinder(0.4f, 0.08f, 8), Palette::DarkWood, {0, -0.12f, 0});
    CreateMeshPart(scene, *f.body, "Sash", SharedMeshes::Box({0.12f, 0.9f, 0.05f}), kMask, {0.12f, 0.08f, 0.37f},
                   {0, 0, 30});
    // The club is given no mesh of its own: it is a pivot at the hand that holds the 80 degree
    // forward tilt. Shaft and knob are its children, placed along its own Y axis, so moving or
    // turning the pivot carries the whole weapon.
    made.club = &CreateMeshPart(scene, *f.rightArm, "Club", nullptr, Palette::DarkWood, {0, -0.34f, 0.08f}, {80, 0, 0});
    // The offset of 0.35 is half the shaft's length of 0.7, so the shaft starts at the pivot and
    // reaches out from the hand.
    CreateMeshPart(scene, made.club->transform(), "Shaft", SharedMeshes::Cylinder(0.05f, 0.7f, 6), Palette::DarkWood,
                   {0, 0.35f, 0});
    // At 0.72 the knob is centred just past the shaft's end at 0.70, and its 0.12 radius hides
    // that end.
    CreateMeshPart(scene, made.club->transform(), "Knob", SharedMeshes::Sphere(0.12f, 6, 4, false), Palette::Wood,
                   {0, 0.72f, 0});
    Collect(*f.model, made.bodyRenderers);
    return made;
}

CampFigure BuildCampFigure(Scene& scene, Transform& parent) {
    CampFigure made;
    // The -90 degree turn lays the disc flat, and the 2 cm lift keeps it from flickering against
    // ground at the same height.
    CreateMeshPart(scene, parent, "Ash", SharedMeshes::Disc(0.75f, 10), kAsh, {0, 0.02f, 0}, {-90, 0, 0});
    constexpr int kStones = 8;
    for (int i = 0; i < kStones; ++i) {
        // Eight stones stand 45 degrees apart; stone 2, for example, is at 90 degrees, which puts
        // it at x 0, z 0.85. The 0.85 ring lies just outside the ash disc's 0.75 radius.
        const float a = glm::radians(360.0f * static_cast<float>(i) / kStones);
        CreateMeshPart(scene, parent, "Stone", SharedMeshes::Sphere(0.16f, 5, 3, false), Palette::DarkStone,
                       {std::cos(a) * 0.85f, 0.06f, std::sin(a) * 0.85f});
    }
    // A 90 degree tip lays each log down, and the headings of 30 and -40 degrees make the pair
    // cross at 70 degrees.
    CreateMeshPart(scene, parent, "Log_1", SharedMeshes::Cylinder(0.09f, 0.9f, 6), Palette::DarkWood, {0, 0.12f, 0},
                   {90, 30, 0});
    CreateMeshPart(scene, parent, "Log_2", SharedMeshes::Cylinder(0.09f, 0.9f, 6), Palette::DarkWood, {0, 0.14f, 0},
                   {90, -40, 0});

    GameObject& fire = scene.CreateGameObject("Fire", &parent);
    fire.transform().localPosition = Vector3(0.0f, 0.15f, 0.0f);
    CreateMeshPart(scene, fire.transform(), "Embers", SharedMeshes::Cone(0.32f, 0.45f, 7), kEmber, {0, 0.1f, 0});
    auto& flames = fire.AddComponent<ParticleSystem>();
    flames.startLifetime = ParticleRange{0.5f, 0.9f};
    flames.startSpeed = ParticleRange{0.8f, 1.6f};
    flames.startSize = ParticleRange{0.18f, 0.32f};
    flames.startColor = kFlame;
    flames.startColor2 = kFlameTip;
    flames.randomColor = true;
    // At 18 particles a second living at most 0.9 s, about 16 are alive at once, well below the
    // cap of 40. Raising the rate or the lifetime far enough makes the cap the limit.
    flames.rateOverTime = 18.0f;
    flames.shapeRadius = 0.25f;
    flames.coneAngle = 12.0f;
    flames.maxParticles = 40;
    flames.transform().localRotation = Euler(-90.0f, 0.0f, 0.0f);
    made.fire = &fire;

    // Seat logs on two sides of the fire, the lean-to behind them.
    const Vector3 seats[] = {{-1.6f, 0.0f, 0.2f}, {1.5f, 0.0f, -0.4f}, {0.2f, 0.0f, 1.6f}};
    for (const Vector3& seat : seats) {
        // The yaw from the seat towards the origin, measured from +Z, hence x before z in atan2.
        // The seat at (-1.6, 0.2) gives atan2(1.6, -0.2), about 97 degrees, which is nearly +X.
        const float facing = glm::degrees(std::atan2(-seat.x, -seat.z));
        // The log lies a quarter farther out than the seat itself: (-1.6, 0.2) becomes (-2.0,
        // 0.25). The lift of 0.16 equals the log's radius, so it rests on the ground.
        CreateMeshPart(scene, parent, "SeatLog", SharedMeshes::Cylinder(0.16f, 1.1f, 7), Palette::Wood,
                       seat * 1.25f + Vector3(0, 0.16f, 0), {0, facing + 90.0f, 90});
        made.seats.push_back(seat);
    }
    GameObject& tent = scene.CreateGameObject("Tent", &parent);
    tent.transform().localPosition = Vector3(0.0f, 0.0f, -2.4f);
    // The two sheets lean towards each other by 35 degrees. Half the 1.7 height is 0.85, so this
    // one's top edge comes to x = -0.55 + 0.85 * sin 35, about -0.06, and y about 1.40, while its
    // foot touches the ground near x = -1.04. Changing the angle or the height means moving the
    // offsets too.
    CreateMeshPart(scene, tent.transform(), "Canvas_L", SharedMeshes::Box({0.06f, 1.7f, 2.0f}), kTent,
                   {-0.55f, 0.7f, 0}, {0, 0, -35});
    CreateMeshPart(scene, tent.transform(), "Canvas_R", SharedMeshes::Box({0.06f, 1.7f, 2.0f}), kTent, {0.55f, 0.7f, 0},
                   {0, 0, 35});
    // Covers the narrow gap left between the sheets' top edges, and at 2.2 long it sticks out 0.1
    // beyond the canvas at each end.
    CreateMeshPart(scene, tent.transform(), "Ridge", SharedMeshes::Cylinder(0.05f, 2.2f, 5), Palette::DarkWood,
                   {0, 1.42f, 0}, {90, 0, 0});
    // The loot the robbers guard: a chest and a sack.
    CreateMeshPart(scene, parent, "LootChest", SharedMeshes::Box({0.7f, 0.45f, 0.45f}), Palette::Wood,
                   {1.8f, 0.22f, -1.9f}, {0, 20, 0});
    // Repeats the chest's position and 20 degree turn, so move both together. The chest's top is
    // at 0.445 and the lid's underside at 0.44, a slight overlap that leaves no gap.
    CreateMeshPart(scene, parent, "LootLid", SharedMeshes::Box({0.72f, 0.08f, 0.47f}), Palette::Gold,
                   {1.8f, 0.48f, -1.9f}, {0, 20, 0});
    CreateMeshPart(scene, parent, "LootSack", SharedMeshes::Sphere(0.3f, 7, 5, false), kTent, {2.4f, 0.28f, -1.5f});
    return made;
}

}  // namespace hunt
