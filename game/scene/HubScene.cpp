/*
 * Turns a HubLayout into scene objects under one "Hub" root. Each builder places an object on the
 * ground, hangs its drawn parts below it, and adds simple colliders in place of the detailed
 * shapes. The builders also share one NavMeshDescription, to which they append world-space
 * obstacles as they go; Build hands it to the NavSurface at the end, once the village stands.
 * Models are authored with their origin on the ground and their front towards +Z, so a part's
 * height is usually half its own size plus whatever it rests on.
 */
#include "game/scene/HubScene.h"

#include <cmath>
#include <memory>

#include "engine/math/Rotation.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "game/kit/Palette.h"
#include "game/visitors/VisitorsBuilder.h"

namespace hunt {

namespace {

// The hub's palette: calm greens and sand, warm wood, one cyan accent for zones.

Vector3 OnGround(Vector2 p, float y = 0.0f) { return {p.x, y, p.y}; }

// The position and turn are relative to `parent`; the scale is left alone, so a scaled parent such
// as a tree sizes its parts too.
GameObject& Child(Scene& scene, Transform& parent, const std::string& name, Vector3 localPosition,
                  float yRotation = 0.0f) {
    GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().localPosition = localPosition;
    object.transform().localRotation = Euler(0.0f, yRotation, 0.0f);
    return object;
}

// Returns the renderer so that a caller can go on to change its material, as Build does for the
// zone discs.
MeshRenderer& Paint(GameObject& object, std::shared_ptr<Mesh> mesh, const Color& color) {
    auto& renderer = object.AddComponent<MeshRenderer>(std::move(mesh), color);
    return renderer;
}

// A shape drawn as a child of `parent`; centre at `localPosition`.
GameObject& Part(Scene& scene, Transform& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 const Color& color, Vector3 localPosition, float yRotation = 0.0f) {
    GameObject& object = Child(scene, parent, name, localPosition, yRotation);
    Paint(object, std::move(mesh), color);
    return object;
}

// Size and centre are in the object's own axes. With the origin on the ground, the centre must sit
// at half the height for the box to stand on it.
void SolidBox(GameObject& object, Vector3 size, Vector3 center) {
    auto& collider = object.AddComponent<BoxCollider>();
    collider.size = size;
    collider.center = center;
    collider.SetStatic(true);  // the village's buildings never move
}

// World-space footprint of a box for the navigation mesh.
NavShape NavBox(const Transform& t, Vector3 size, Vector3 center, float yRotation) {
    // Only the centre goes through the transform; size and turn are taken as given. Callers
    // therefore pass unscaled objects and a world heading, which equals the local one because the
    // hub root is not turned.
    return NavShape::Box(t.TransformPoint(center), size, yRotation);
}

// The front, with door and windows, is the body's +Z side. Walls, collider and navigation box
// share one size and centre, so a change to one must be made to the others.
void BuildHouse(Scene& scene, Transform& root, const HubLayout::House& h, NavMeshDescription& nav) {
    GameObject& house = Child(scene, root, h.name, OnGround(h.position), h.yRotation);
    Transform& t = house.transform();
    Part(scene, t, "Walls", SharedMeshes::Box(h.size), h.wall, {0, h.size.y * 0.5f, 0});
    // A four-sided cone is a pyramid roof; turned 45 degrees its edges meet the walls' corners.
    float roofRadius = 0.5f * std::sqrt(h.size.x * h.size.x + h.size.z * h.size.z) * 1.08f;
    // For a 4 x 3 x 4 m body with a 2 m roof, the half diagonal 2.83 times 1.08 gives a radius of
    // about 3.05, so the eaves stand out a little. The centre lies at 3 + 1 = 4 m, which puts the
    // base on the walls.
    Part(scene, t, "Roof", SharedMeshes::Cone(roofRadius, h.roofHeight, 4), h.roof,
         {0, h.size.y + h.roofHeight * 0.5f, 0}, 45.0f);
    // Sunk 2 cm into the wall and standing 10 cm proud of it, so the door never shares a plane
    // with the wall face.
    Part(scene, t, "Door", SharedMeshes::Box({1.0f, 1.8f, 0.12f}), Palette::DarkWood,
         {0, 0.9f, h.size.z * 0.5f + 0.04f});
    // On a 4 m front the windows centre at 1.12 m either side and start 0.72 m out, clear of the
    // door's half width of 0.5 m.
    Part(scene, t, "Window_L", SharedMeshes::Box({0.8f, 0.7f, 0.1f}), Palette::Paper,
         {-h.size.x * 0.28f, 1.7f, h.size.z * 0.5f + 0.03f});
    Part(scene, t, "Window_R", SharedMeshes::Box({0.8f, 0.7f, 0.1f}), Palette::Paper,
         {h.size.x * 0.28f, 1.7f, h.size.z * 0.5f + 0.03f});
    SolidBox(house, h.size, {0, h.size.y * 0.5f, 0});
    nav.solids.push_back(NavBox(t, h.size, {0, h.size.y * 0.5f, 0}, h.yRotation));
}

// The fence is modelled along its own Z axis around the middle point, then turned to run from one
// end to the other. `index` counts from 0, the object names from 1.
void BuildFence(Scene& scene, Transform& root, const HubLayout::Fence& f, int index, NavMeshDescription& nav) {
    Vector2 delta = f.to - f.from;
    float length = glm::length(delta);
    // The arguments are x then z because the angle is measured from +Z: a fence running towards +X
    // has delta (3, 0) and gets 90 degrees.
    float yRotation = glm::degrees(std::atan2(delta.x, delta.y));  // +z forward, +x right
    Vector2 middle = (f.from + f.to) * 0.5f;
    GameObject& fence = Child(scene, root, "Fence_" + std::to_string(index + 1), OnGround(middle), yRotation);
    Transform& t = fence.transform();
    // About one post for each 2 m, spread evenly with one at either end: 7 m gives 4 posts, 2.33 m
    // apart. The minimum of two also keeps the division by posts - 1 below from being by zero.
    int posts = std::max(2, static_cast<int>(length / 2.0f) + 1);
    auto post = SharedMeshes::Box({0.18f, 1.1f, 0.18f});
    for (int i = 0; i < posts; ++i) {
        float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        Part(scene, t, "Post", post, Palette::DarkWood, {0, 0.55f, z});
    }
    Part(scene, t, "RailTop", SharedMeshes::Box({0.08f, 0.12f, length}), Palette::Wood, {0, 0.85f, 0});
    Part(scene, t, "RailLow", SharedMeshes::Box({0.08f, 0.12f, length}), Palette::Wood, {0, 0.45f, 0});
    // One solid block over the full length, thicker than the posts, so nothing passes between the
    // rails.
    Vector3 size{0.3f, 1.2f, length};
    SolidBox(fence, size, {0, 0.6f, 0});
    nav.solids.push_back(NavBox(t, size, {0, 0.6f, 0}, yRotation));
}

// The scale is set on the tree's root before the navigation shape is computed, since
// TransformPoint depends on it.
void BuildTree(Scene& scene, Transform& root, const HubLayout::Tree& tree, int index, NavMeshDescription& nav) {
    GameObject& object = Child(scene, root, "Tree_" + std::to_string(index + 1), OnGround(tree.position));
    object.transform().localScale = Vector3(tree.scale);
    Transform& t = object.transform();
    Part(scene, t, "Trunk", SharedMeshes::Cylinder(0.22f, 1.4f, 8), Palette::DarkWood, {0, 0.7f, 0});
    Part(scene, t, "Crown_Low", SharedMeshes::Cone(1.3f, 1.8f, 8), Palette::Leaves, {0, 2.1f, 0});
    Part(scene, t, "Crown_Top", SharedMeshes::Cone(0.95f, 1.5f, 8), Palette::Leaves * 1.1f, {0, 3.0f, 0});
    // Covers the trunk with a small margin, not the crown, so one can walk beneath the branches.
    auto& collider = object.AddComponent<CylinderCollider>();
    collider.radius = 0.35f;
    collider.height = 2.0f;
    collider.center = {0, 1.0f, 0};
    collider.SetStatic(true);
    // The radius and height are world sizes, so the scale is applied by hand: a tree of scale 2
    // gets radius 0.7 and height 4, centred 2 m up.
    nav.solids.push_back(NavShape::Cylinder(t.TransformPoint({0, 1.0f, 0}), 0.35f * tree.scale, 2.0f * tree.scale));
}

// Adds the scenery and colliders for one station in the station's own axes. The object must
// already be placed and turned, because the navigation shapes are worked out from its transform.
void BuildStationModel(Scene& scene, GameObject& station, const HubLayout::Station& s, NavMeshDescription& nav) {
    Transform& t = station.transform();
    switch (s.kind) {
        case HubStationKind::TaskBoard: {
            Part(scene, t, "Post_L", SharedMeshes::Box({0.16f, 2.2f, 0.16f}), Palette::DarkWood, {-1.1f, 1.1f, 0});
            Part(scene, t, "Post_R", SharedMeshes::Box({0.16f, 2.2f, 0.16f}), Palette::DarkWood, {1.1f, 1.1f, 0});
            Part(scene, t, "Board", SharedMeshes::Box({2.4f, 1.3f, 0.12f}), Palette::Wood, {0, 1.45f, 0.02f});
            Part(scene, t, "Roof", SharedMeshes::Box({2.8f, 0.12f, 0.7f}), Palette::Awning, {0, 2.25f, 0.1f});
            for (int i = 0; i < 3; ++i) {
                // The notes sit at x = -0.7, 0 and 0.7. Their backs touch the board's front face
                // at z = 0.08, so they stand out from it.
                Part(scene, t, "Note_" + std::to_string(i + 1), SharedMeshes::Box({0.5f, 0.6f, 0.04f}), Palette::Paper,
                     {-0.7f + 0.7f * static_cast<float>(i), 1.45f, 0.1f});
            }
            SolidBox(station, {2.6f, 2.2f, 0.4f}, {0, 1.1f, 0});
            nav.solids.push_back(NavBox(t, {2.6f, 2.2f, 0.4f}, {0, 1.1f, 0}, s.yRotation));
            break;
        }
        // Only the pillars are solid; the 3.6 m between them stays open so the hero can step onto
        // the portal. The portal disc lies just above the platform's top at 0.245 m, which keeps
        // the two surfaces apart.
        case HubStationKind::Teleport: {
            Part(scene, t, "Platform", SharedMeshes::Cylinder(2.4f, 0.25f, 16), Palette::Stone, {0, 0.12f, 0});
            Part(scene, t, "Portal", SharedMeshes::Disc(1.8f, 24), Palette::Cyan, {0, 0.26f, 0});
            Part(scene, t, "Pillar_L", SharedMeshes::Cylinder(0.28f, 3.2f, 8), Palette::DarkStone, {-2.1f, 1.6f, 0});
            Part(scene, t, "Pillar_R", SharedMeshes::Cylinder(0.28f, 3.2f, 8), Palette::DarkStone, {2.1f, 1.6f, 0});
            Part(scene, t, "Lintel", SharedMeshes::Box({4.9f, 0.4f, 0.6f}), Palette::DarkStone, {0, 3.3f, 0});
            for (float x : {-2.1f, 2.1f}) {
                // Each pillar gets its own object, whose transform carries the station's turn into
                // the navigation cylinder's position.
                GameObject& pillar = Child(scene, t, "PillarSolid", {x, 0, 0});
                auto& c = pillar.AddComponent<CylinderCollider>();
                c.radius = 0.3f;
                c.height = 3.2f;
                c.center = {0, 1.6f, 0};
                c.SetStatic(true);
                nav.solids.push_back(NavShape::Cylinder(pillar.transform().TransformPoint({0, 1.6f, 0}), 0.3f, 3.2f));
            }
            break;
        }
        case HubStationKind::Buyer: {
            Part(scene, t, "Counter", SharedMeshes::Box({2.4f, 1.0f, 0.9f}), Palette::Wood, {0, 0.5f, 0});
            for (float x : {-1.1f, 1.1f}) {
                Part(scene, t, "AwningPost", SharedMeshes::Box({0.12f, 2.4f, 0.12f}), Palette::DarkWood,
                     {x, 1.2f, -0.4f});
            }
            Part(scene, t, "Awning", SharedMeshes::Box({2.7f, 0.1f, 1.5f}), Palette::Awning, {0, 2.4f, 0.1f});
            Part(scene, t, "Crate", SharedMeshes::Box({0.6f, 0.6f, 0.6f}), Palette::DarkWood, {1.6f, 0.3f, -0.3f});
            SolidBox(station, {2.5f, 1.2f, 1.1f}, {0, 0.6f, 0});
            nav.solids.push_back(NavBox(t, {2.5f, 1.2f, 1.1f}, {0, 0.6f, 0}, s.yRotation));
            break;
        }
        case HubStationKind::SmithyConstructionSite: {
            Part(scene, t, "Foundation", SharedMeshes::Box({4.5f, 0.3f, 4.0f}), Palette::Stone, {0, 0.15f, 0});
            for (float x : {-2.0f, 2.0f}) {
                for (float z : {-1.7f, 1.7f}) {
                    // Centred at 1.6 m, the 2.6 m poles start at 0.3 m, the foundation's top, and
                    // reach 2.9 m.
                    Part(scene, t, "Scaffold", SharedMeshes::Box({0.14f, 2.6f, 0.14f}), Palette::Wood, {x, 1.6f, z});
                }
            }
            Part(scene, t, "Beam", SharedMeshes::Box({4.2f, 0.14f, 0.14f}), Palette::Wood, {0, 2.8f, -1.7f});
            Part(scene, t, "Logs", SharedMeshes::Cylinder(0.2f, 2.0f, 8), Palette::DarkWood, {0.8f, 0.5f, 0.6f});
            SolidBox(station, {4.5f, 1.0f, 4.0f}, {0, 0.5f, 0});
            nav.solids.push_back(NavBox(t, {4.5f, 1.0f, 4.0f}, {0, 0.5f, 0}, s.yRotation));
            break;
        }
        case HubStationKind::Smithy: {
            Part(scene, t, "Walls", SharedMeshes::Box({4.5f, 2.8f, 4.0f}), Palette::DarkStone, {0, 1.4f, 0});
            // The cone's base is at 3.7 - 0.9 = 2.8 m, the top of the walls.
            Part(scene, t, "Roof", SharedMeshes::Cone(3.4f, 1.8f, 4), Palette::DarkWood, {0, 3.7f, 0}, 45.0f);
            Part(scene, t, "Chimney", SharedMeshes::Box({0.6f, 1.6f, 0.6f}), Palette::Stone, {1.3f, 4.0f, -1.0f});
            Part(scene, t, "Anvil", SharedMeshes::Box({0.8f, 0.5f, 0.4f}), Palette::DarkStone, {0, 0.25f, 2.6f});
            SolidBox(station, {4.5f, 2.8f, 4.0f}, {0, 1.4f, 0});
            // Not built yet: the construction site stands here until the smithy is paid for.
            station.SetActive(false);
            break;
        }
        case HubStationKind::VisitorsArea: {
            Part(scene, t, "Bench_1", SharedMeshes::Box({1.8f, 0.45f, 0.5f}), Palette::Wood, {-1.8f, 0.22f, 1.5f});
            Part(scene, t, "Bench_2", SharedMeshes::Box({1.8f, 0.45f, 0.5f}), Palette::Wood, {1.8f, 0.22f, -1.5f});
            Part(scene, t, "Well", SharedMeshes::Cylinder(0.7f, 0.8f, 10), Palette::Stone, {0, 0.4f, 0});
            // The collider sits on the station itself because the well stands at its origin. The
            // arrival square below is twice the zone radius on a side: 1.5 m gives 3 x 3 m.
            auto& well = station.AddComponent<CylinderCollider>();
            well.radius = 0.75f;
            well.height = 0.8f;
            well.center = {0, 0.4f, 0};
            well.SetStatic(true);
            nav.solids.push_back(NavShape::Cylinder(t.TransformPoint({0, 0.4f, 0}), 0.75f, 0.8f));
            // Visitors gather here: area 2 (mask 4) marks the square where they first arrive.
            nav.areas.push_back(
                {2, NavShape::Box(t.TransformPoint({0, 0.5f, 0}), {2 * s.zoneRadius, 1, 2 * s.zoneRadius})});
            break;
        }
    }
}

}  // namespace

HubScene::Built HubScene::Build(Scene& scene, const HubLayout& layout) {
    // Components wake when the scope closes, so the surface added last has its description by
    // then.
    Scene::BuildScope scope(scene);
    Built built;
    GameObject& root = scene.CreateGameObject("Hub");
    Transform& t = root.transform();
    built.root = &root;

    NavMeshDescription nav;
    nav.templateName = "Hub";
    // The villagers are the hub's only walkers. Detour walks every slot of its crowd several times
    // per update, so the crowd is sized for them, with room to spare, not for a location's fights.
    nav.settings.maxAgents = 2 * VisitorsSettings{}.poolSize;
    nav.grounds.push_back(NavGround{{0, 0, 0}, layout.groundSize});

    Part(scene, t, "Ground", SharedMeshes::Plane(layout.groundSize.x, layout.groundSize.y), layout.groundColor,
         {0, 0, 0});
    // Each path lies 5 mm above the one before it, the first 1 cm above the ground, so crossing
    // paths do not flicker.
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        const auto& p = layout.paths[i];
        Part(scene, t, "Path_" + std::to_string(i + 1), SharedMeshes::Plane(p.size.x, p.size.y), layout.pathColor,
             OnGround(p.center, 0.01f + 0.005f * static_cast<float>(i)), p.yRotation);
    }
    for (const auto& house : layout.houses) BuildHouse(scene, t, house, nav);
    for (std::size_t i = 0; i < layout.fences.size(); ++i)
        BuildFence(scene, t, layout.fences[i], static_cast<int>(i), nav);
    for (std::size_t i = 0; i < layout.trees.size(); ++i)
        BuildTree(scene, t, layout.trees[i], static_cast<int>(i), nav);

    // The layout's names become object names, and StartupScene finds the stations by them
    // ("TaskBoard", "Teleport", "Smithy"), so renaming a station in the file can leave it without
    // behaviour.
    for (const auto& s : layout.stations) {
        GameObject& station = Child(scene, t, s.name, OnGround(s.position), s.yRotation);
        // A child of the station, so the offset turns with it, matching Station::ZoneCentre. The
        // name "Zone" is looked up by StartupScene.
        GameObject& zone = Child(scene, station.transform(), "Zone", OnGround(s.zoneOffset, 0.03f));
        Paint(zone, SharedMeshes::Disc(s.zoneRadius, 32, s.zoneRadius * 0.82f),
              Palette::WithAlpha(Palette::Cyan, 0.55f))
            .material()
            .blend = BlendMode::Transparent;
        zone.SetActive(false);
        BuildStationModel(scene, station, s, nav);
    }

    GameObject& spawn = Child(scene, t, "HeroSpawnPoint", layout.heroSpawn, layout.heroSpawnYRotation);
    built.heroSpawnPoint = &spawn.transform();

    // The description is moved out here, so each builder that adds to `nav` has to run before this
    // point.
    auto& surface = root.AddComponent<NavSurface>();
    surface.description = std::move(nav);
    return built;
}

}  // namespace hunt
