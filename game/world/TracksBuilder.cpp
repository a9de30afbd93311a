/*
 * Assembles tracks and interest points from scene objects and shared meshes. The lambda in
 * InterestPointTemplate builds the model, nav obstacle, tracks and interaction zone under one
 * root, then adds the InterestPoint that refers to them; CreateInterestPoint runs it at once and
 * sets position and destination, while BuiltInInterestPoints stores a template per type for later
 * use. SetupTracks is shared by interest points and monsters: it gives a StepTraces its point
 * template, ground line and arrow marker. Nothing here starts a finding; that is left to the
 * zone's interaction or to StepTracesMonster::Begin.
 */
#include "game/world/TracksBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SharedMeshes.h"
#include "game/frame/Tags.h"
#include "game/kit/Palette.h"
#include "game/world/BarEventZone.h"
#include "game/world/PathPoint.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/StepTracesMonster.h"
#include "game/world/TracesArrowTarget.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Adds one coloured mesh as a child of parent. Position and euler (degrees) are local, so a model
// keeps its shape wherever its root is placed or turned. Parts get a renderer and no collider.
void Part(Scene& scene, Transform& parent, const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
          const Vector3& position, const Vector3& euler = Vector3(0.0f)) {
    GameObject& part = scene.CreateGameObject(name, &parent);
    part.transform().localPosition = position;
    part.transform().localRotation = Euler(euler.x, euler.y, euler.z);
    part.AddComponent<MeshRenderer>(std::move(mesh), color);
}

// The 12 degree roll about z lifts the +x edge of the bed: across its width of 1.6 that is 1.6 x
// sin 12, about 0.33, which is why SideR sits 0.3 higher than SideL and the right wheel higher
// than the left ones. Change the tilt and these heights together.
void Cart(Scene& scene, Transform& root) {
    Part(scene, root, "Bed", SharedMeshes::Box(Vector3(1.6f, 0.3f, 2.6f)), Palette::Wood, Vector3(0, 0.75f, 0),
         Vector3(0, 0, 12));
    Part(scene, root, "SideL", SharedMeshes::Box(Vector3(0.1f, 0.5f, 2.6f)), Palette::DarkWood, Vector3(-0.8f, 1.0f, 0),
         Vector3(0, 0, 12));
    Part(scene, root, "SideR", SharedMeshes::Box(Vector3(0.1f, 0.5f, 2.6f)), Palette::DarkWood, Vector3(0.8f, 1.3f, 0),
         Vector3(0, 0, 12));
    // One wheel broke off: the cart leans on its axle and the wheel lies beside it.
    Part(scene, root, "WheelL1", SharedMeshes::Cylinder(0.5f, 0.12f, 10), Palette::DarkWood, Vector3(-0.9f, 0.5f, 0.8f),
         Vector3(0, 0, 90));
    Part(scene, root, "WheelL2", SharedMeshes::Cylinder(0.5f, 0.12f, 10), Palette::DarkWood,
         Vector3(-0.9f, 0.5f, -0.8f), Vector3(0, 0, 90));
    Part(scene, root, "WheelR1", SharedMeshes::Cylinder(0.5f, 0.12f, 10), Palette::DarkWood, Vector3(1.0f, 0.8f, 0.8f),
         Vector3(0, 0, 90));
    // Left unrotated, the cylinder lies flat, and y = 0.06 is half its 0.12 thickness, so it rests
    // on the ground. The mounted wheels are turned 90 degrees about z to stand upright.
    Part(scene, root, "LostWheel", SharedMeshes::Cylinder(0.5f, 0.12f, 10), Palette::DarkWood,
         Vector3(1.7f, 0.06f, -1.0f));
    Part(scene, root, "Shaft", SharedMeshes::Box(Vector3(0.1f, 0.1f, 1.6f)), Palette::Wood, Vector3(0, 0.4f, 2.0f),
         Vector3(15, 0, 0));
    Part(scene, root, "Sack", SharedMeshes::Sphere(0.35f, 8, 6, false), Palette::Fur, Vector3(-1.5f, 0.3f, 0.4f));
}

void Chest(Scene& scene, Transform& root) {
    Part(scene, root, "Box", SharedMeshes::Box(Vector3(1.4f, 0.8f, 0.9f)), Palette::Wood, Vector3(0, 0.4f, 0));
    // The bands are 0.04 taller and deeper than the box, so they stand out 0.02 on each side
    // instead of sharing its surfaces, which would flicker.
    Part(scene, root, "BandL", SharedMeshes::Box(Vector3(0.12f, 0.84f, 0.94f)), Palette::Iron,
         Vector3(-0.45f, 0.4f, 0));
    Part(scene, root, "BandR", SharedMeshes::Box(Vector3(0.12f, 0.84f, 0.94f)), Palette::Iron, Vector3(0.45f, 0.4f, 0));
    // The lid stands open, thrown back.
    Part(scene, root, "Lid", SharedMeshes::Box(Vector3(1.4f, 0.12f, 0.9f)), Palette::DarkWood, Vector3(0, 1.05f, -0.7f),
         Vector3(-70, 0, 0));
    // The box is solid, so the gold has to rise through its top to be seen: 0.78 plus half of 0.1
    // puts its upper face at 0.83, just above the box's 0.8.
    Part(scene, root, "Gold", SharedMeshes::Box(Vector3(1.2f, 0.1f, 0.7f)), Palette::Gold, Vector3(0, 0.78f, 0));
    Part(scene, root, "Coin1", SharedMeshes::Cylinder(0.12f, 0.03f, 8), Palette::Gold, Vector3(0.9f, 0.02f, 0.6f));
    Part(scene, root, "Coin2", SharedMeshes::Cylinder(0.12f, 0.03f, 8), Palette::Gold, Vector3(1.2f, 0.02f, 0.2f));
    Part(scene, root, "Coin3", SharedMeshes::Cylinder(0.12f, 0.03f, 8), Palette::Gold, Vector3(-0.8f, 0.02f, 0.9f));
}

// Each carcass gets its own object, so its parts are laid out once in local space and turned as a
// whole. places and turns are read by the same index, and the loop count of 3 has to match both
// arrays.
void Animals(Scene& scene, Transform& root) {
    const Vector3 places[] = {{-0.9f, 0, 0.3f}, {0.8f, 0, -0.4f}, {0.1f, 0, 1.1f}};
    const float turns[] = {20.0f, 110.0f, 250.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject& carcass = scene.CreateGameObject("Carcass", &root);
        carcass.transform().localPosition = places[i];
        carcass.transform().localRotation = Euler(0, turns[i], 0);
        Transform& c = carcass.transform();
        // Lying on its side: body, head, legs sticking out.
        Part(scene, c, "Body", SharedMeshes::Capsule(0.3f, 1.2f, 8), Palette::Fur, Vector3(0, 0.3f, 0),
             Vector3(90, 0, 0));
        Part(scene, c, "Head", SharedMeshes::Sphere(0.22f, 8, 6, false), Palette::Fur, Vector3(0, 0.25f, 0.75f));
        Part(scene, c, "LegFront", SharedMeshes::Box(Vector3(0.6f, 0.1f, 0.1f)), Palette::Fur,
             Vector3(0.45f, 0.15f, 0.3f));
        Part(scene, c, "LegBack", SharedMeshes::Box(Vector3(0.6f, 0.1f, 0.1f)), Palette::Fur,
             Vector3(0.45f, 0.15f, -0.3f));
        // The disc is tipped to lie flat and raised by 0.01 so that it does not coincide with the
        // ground.
        Part(scene, c, "Blood", SharedMeshes::Disc(0.5f, 10), Palette::Blood, Vector3(0, 0.01f, 0), Vector3(-90, 0, 0));
    }
}

// Works like Animals with two figures: places, turns and the loop count of 2 have to stay in step.
void Bodies(Scene& scene, Transform& root) {
    const Vector3 places[] = {{-0.8f, 0, 0}, {0.9f, 0, 0.5f}};
    const float turns[] = {30.0f, 160.0f};
    for (int i = 0; i < 2; ++i) {
        GameObject& body = scene.CreateGameObject("Body", &root);
        body.transform().localPosition = places[i];
        body.transform().localRotation = Euler(0, turns[i], 0);
        Transform& b = body.transform();
        // Face down, arms out.
        Part(scene, b, "Torso", SharedMeshes::Box(Vector3(0.5f, 0.25f, 0.7f)), Palette::Cloth, Vector3(0, 0.13f, 0));
        Part(scene, b, "Head", SharedMeshes::Sphere(0.16f, 8, 6, false), Palette::TannedSkin, Vector3(0, 0.14f, 0.52f));
        Part(scene, b, "Legs", SharedMeshes::Box(Vector3(0.4f, 0.2f, 0.8f)), Palette::DarkWood,
             Vector3(0, 0.1f, -0.75f));
        Part(scene, b, "ArmL", SharedMeshes::Box(Vector3(0.6f, 0.12f, 0.12f)), Palette::Cloth,
             Vector3(-0.5f, 0.08f, 0.25f), Vector3(0, 30, 0));
        Part(scene, b, "ArmR", SharedMeshes::Box(Vector3(0.6f, 0.12f, 0.12f)), Palette::Cloth,
             Vector3(0.5f, 0.08f, 0.2f), Vector3(0, -20, 0));
        Part(scene, b, "Blood", SharedMeshes::Disc(0.6f, 10), Palette::Blood, Vector3(0, 0.01f, 0.1f),
             Vector3(-90, 0, 0));
    }
    // The sword hangs on the root, not on a body, so neither figure's turn affects it.
    Part(scene, root, "Sword", SharedMeshes::Box(Vector3(0.08f, 0.03f, 1.0f)), Palette::Iron,
         Vector3(0.1f, 0.02f, -0.9f), Vector3(0, 70, 0));
}

}  // namespace

// The lambda runs at each instantiation, after this function has returned, so it captures the flag
// by value. Pass true only if the points will stay where they are put, since it marks their
// triggers as static.
Template TracksBuilder::PathPointTemplate(bool fixedInPlace) {
    return Template("PathPoint", [fixedInPlace](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject("PathPoint", parent);
        root.tag = Tags::PathPoint();
        auto& trigger = root.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = kPathPointRadius;
        // Hundreds of them lie along the tracks: checking every one every step for a move that
        // never comes is most of the physics step.
        trigger.SetStatic(fixedInPlace);
        auto& particles = root.AddComponent<ParticleSystem>();
        // At 3 particles a second living 0.8 seconds, about 2.4 are alive at a time, so the cap of
        // 8 leaves headroom while bounding the cost of each point.
        particles.rateOverTime = 3.0f;
        particles.startLifetime = ParticleRange(0.8f);
        particles.startSpeed = ParticleRange(0.4f);
        particles.startSize = ParticleRange(0.15f);
        particles.startColor = Palette::Dust;
        particles.shapeRadius = 0.2f;
        particles.maxParticles = 8;
        auto& point = root.AddComponent<PathPoint>();
        point.particleStep = &particles;
        return root;
    });
}

void TracksBuilder::SetupTracks(Scene& scene, StepTraces& traces, DependencyContainer* container, bool fixedInPlace) {
    traces.dependencyContainerSO = container;
    traces.pathPointTemplate = PathPointTemplate(fixedInPlace);

    // The line lies on the ground in world space, so it may sit under a moving or turned owner.
    GameObject& lineObject = scene.CreateGameObject("PathLine", &traces.transform());
    // The ribbon faces along this object's z axis; a quarter turn about x makes that axis
    // vertical, so the line lies flat.
    lineObject.transform().localRotation = Euler(90.0f, 0.0f, 0.0f);
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.useWorldSpace = true;
    line.alignment = LineAlignment::TransformZ;
    line.widthMultiplier = 0.35f;
    line.SetSharedMaterial(Material::Create("Tracks", Color::white(), false, BlendMode::Transparent));
    // Found part opaque; keys 1 and 2 move with the progress and fade the line out beyond it.
    line.colorGradient = Gradient({{Palette::Cyan, 0.0f}, {Palette::Cyan, 1.0f}},
                                  {{1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, StepTraces::kFadeLength}, {0.0f, 1.0f}});
    traces.pathLine = &line;
    // Uses the same colour keys as the line's gradient but alpha 1 at both ends, so switching to
    // it changes only how much of the line shows.
    traces.fullShowGradient = Gradient({{Palette::Cyan, 0.0f}, {Palette::Cyan, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});

    GameObject& marker = scene.CreateGameObject("TracesArrowTarget", &traces.transform());
    auto& arrowTarget = marker.AddComponent<TracesArrowTarget>();
    arrowTarget.dependencyContainerSO = container;
    // The marker's OnEnable subscribes through stepTraces and its Awake hides bodyContainer, so
    // both references have to be set before those calls run.
    arrowTarget.stepTraces = &traces;
    // The sphere is a separate child because hiding it must leave the marker's own object active:
    // the component there still has to hear the begin signal.
    GameObject& body = scene.CreateGameObject("Body", &marker.transform());
    body.transform().localPosition = Vector3(0.0f, 0.6f, 0.0f);
    body.AddComponent<MeshRenderer>(SharedMeshes::Sphere(0.25f, 8, 6, false), Palette::Cyan);
    arrowTarget.bodyContainer = &body;
}

StepTracesMonster& TracksBuilder::AddMonsterTracks(Scene& scene, GameObject& monster, DependencyContainer* container) {
    // Opened before the first object is created and held until return, so the whole track setup
    // happens inside the scope.
    Scene::BuildScope scope(scene);
    GameObject& tracksObject = scene.CreateGameObject("StepTraces", &monster.transform());
    auto& traces = tracksObject.AddComponent<StepTracesMonster>();
    // Only a finished monster makes tracks, and its body lies still from then on: its agent is off
    // for good, and its turns and dashes are over long before the finishing ends.
    SetupTracks(scene, traces, container, true);
    return traces;
}

// Adds the parts for type under parent. There is no default branch, so a value outside the four
// cases adds nothing.
void TracksBuilder::BuildModel(Scene& scene, InterestPoint::InterestType type, Transform& parent) {
    switch (type) {
        case InterestPoint::InterestType::Cart:
            Cart(scene, parent);
            break;
        case InterestPoint::InterestType::Chest:
            Chest(scene, parent);
            break;
        case InterestPoint::InterestType::Animals:
            Animals(scene, parent);
            break;
        case InterestPoint::InterestType::Bodies:
            Bodies(scene, parent);
            break;
    }
}

// The template keeps plain pointers to the container and storage and uses them at each
// instantiation, so both must outlive it.
Template TracksBuilder::InterestPointTemplate(InterestPoint::InterestType type, DependencyContainer& container,
                                              GameStorage* gameStorage) {
    DependencyContainer* containerPtr = &container;
    return Template(std::string("InterestPoint_") + ToString(type),
                    [type, containerPtr, gameStorage](Scene& scene, Transform* parent) -> GameObject& {
                        GameObject& root =
                            scene.CreateGameObject(std::string("InterestPoint_") + ToString(type), parent);
                        GameObject& model = scene.CreateGameObject("Model", &root.transform());
                        BuildModel(scene, type, model.transform());
                        auto& obstacle = root.AddComponent<NavObstacle>();
                        obstacle.radius = kObstacleRadius;

                        // The tracks leave from the point's middle (its obstacle is lifted while they are made).
                        GameObject& tracksObject = scene.CreateGameObject("StepTraces", &root.transform());
                        auto& traces = tracksObject.AddComponent<StepTracesInterestPoint>();
                        SetupTracks(scene, traces, containerPtr, true);

                        GameObject& zoneObject = scene.CreateGameObject("Zone", &root.transform());
                        zoneObject.transform().localPosition = Vector3(0.0f, 0.02f, kZoneOffset);
                        BarEventZone& zone =
                            ZoneBuilder::Build(scene, zoneObject.transform(), *containerPtr, gameStorage, kZoneRadius);
                        zone.gameObject().SetActive(true);
                        // StepTracesInterestPoint reads this reference in OnEnable to subscribe;
                        // left null, interacting with the zone would not start the finding.
                        traces.eventZone = &zone;

                        // Added last, because it takes the addresses of the obstacle and tracks
                        // built above.
                        auto& point = root.AddComponent<InterestPoint>();
                        point.dependencyContainerSO = containerPtr;
                        point.Type = type;
                        point.obstacle = &obstacle;
                        point.StepTraces = &traces;
                        return root;
                    });
}

// Storage order follows AllInterestTypes. Only templates are made here, no scene objects, and each
// one holds on to container and gameStorage.
InterestPointStorage TracksBuilder::BuiltInInterestPoints(DependencyContainer& container, GameStorage* gameStorage) {
    InterestPointStorage storage;
    for (InterestPoint::InterestType type : AllInterestTypes) {
        storage.interestPoints.push_back({type, InterestPointTemplate(type, container, gameStorage)});
    }
    return storage;
}

InterestPoint& TracksBuilder::CreateInterestPoint(Scene& scene, InterestPoint::InterestType type,
                                                  const Vector3& position, const Vector3& target,
                                                  DependencyContainer& container, GameStorage* gameStorage,
                                                  Transform* parent) {
    GameObject& root = InterestPointTemplate(type, container, gameStorage).Instantiate(scene, parent);
    // Sets the world position after instantiation, so the point lands at position even under a
    // displaced parent.
    root.transform().SetPosition(position);
    InterestPoint* point = root.GetComponent<InterestPoint>();
    HUNT_ASSERT(point != nullptr, "interest point templates carry an InterestPoint on their root");
    // Only records where the tracks will lead; they start later, when the zone is used.
    if (StepTracesInterestPoint* traces = point->StepTraces.get()) traces->SetMonsterPosition(target);
    return *point;
}

}  // namespace hunt
