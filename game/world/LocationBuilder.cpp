/*
 * Turns location data into templates whose copies are whole hunting locations: ground, scenery
 * with colliders, walls without a mesh along the edge, a navigation surface and zones, wired into
 * a Level. BuildTemplates makes one template per data entry, and the objects themselves come into
 * being when a template's function runs with a scene. For a scenery item, Model adds the visible
 * parts and Solid the collider, both in the frame of an object that already carries position, turn
 * and scale. The surface is created before the Level and the zones because they refer to it.
 */
#include "game/world/LocationBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "game/kit/Palette.h"
#include "game/world/Level.h"
#include "game/world/LevelZone.h"

namespace hunt {

namespace {

// Scenery colours: the ground colour tells the locations apart, these keep their objects readable
// on any of them.
constexpr Color kPineLeaves{0.13f, 0.36f, 0.22f, 1.0f};
constexpr Color kOakLeaves{0.36f, 0.55f, 0.24f, 1.0f};
constexpr Color kDeadWood{0.33f, 0.29f, 0.25f, 1.0f};
constexpr Color kBush{0.27f, 0.45f, 0.20f, 1.0f};
constexpr Color kReeds{0.60f, 0.60f, 0.30f, 1.0f};
constexpr Color kWater{0.16f, 0.30f, 0.30f, 1.0f};
constexpr Color kSnow{0.93f, 0.95f, 0.98f, 1.0f};
constexpr Color kIce{0.70f, 0.85f, 0.95f, 1.0f};

void Model(Scene& scene, const LocationScenery& s, Transform& root) {
    // Positions and angles are in the item's own frame, with the ground at y = 0; the item's scale
    // and turn come from root and must not be applied here again.
    auto part = [&](const char* name, std::shared_ptr<Mesh> mesh, const Color& color, Vector3 at,
                    Vector3 euler = Vector3(0.0f)) {
        CreateMeshPart(scene, root, name, std::move(mesh), color, at, euler);
    };
    switch (s.kind) {
        case SceneryKind::Pine:
            // Cylinders and cones are placed by their middle: a trunk 1.4 high sits at y = 0.7 so
            // that its foot touches the ground.
            part("Trunk", SharedMeshes::Cylinder(0.25f, 1.4f, 6), Palette::DarkWood, {0, 0.7f, 0});
            part("Crown_1", SharedMeshes::Cone(1.5f, 2.2f, 7), kPineLeaves, {0, 2.2f, 0});
            part("Crown_2", SharedMeshes::Cone(1.1f, 1.8f, 7), kPineLeaves, {0, 3.3f, 0});
            break;
        case SceneryKind::SnowPine:
            part("Trunk", SharedMeshes::Cylinder(0.25f, 1.4f, 6), Palette::DarkWood, {0, 0.7f, 0});
            part("Crown_1", SharedMeshes::Cone(1.5f, 2.2f, 7), kPineLeaves, {0, 2.2f, 0});
            // The snow has to be wider than the crown where it begins, or it would vanish inside.
            // It starts at 2.9 - 0.55 = 2.35 with radius 1.15, where the crown has narrowed to
            // about 0.65, and its tip at 3.45 clears the crown's at 3.3.
            part("Snow_1", SharedMeshes::Cone(1.15f, 1.1f, 7), kSnow, {0, 2.9f, 0});
            part("Crown_2", SharedMeshes::Cone(1.0f, 1.6f, 7), kPineLeaves, {0, 3.4f, 0});
            part("Snow_2", SharedMeshes::Cone(0.6f, 0.8f, 7), kSnow, {0, 4.0f, 0});
            break;
        case SceneryKind::Oak:
            part("Trunk", SharedMeshes::Cylinder(0.35f, 2.0f, 7), Palette::Wood, {0, 1.0f, 0});
            part("Crown", SharedMeshes::Sphere(1.7f, 8, 6, false), kOakLeaves, {0, 3.0f, 0});
            part("Crown_Side", SharedMeshes::Sphere(1.1f, 7, 5, false), kOakLeaves, {0.9f, 2.6f, 0.3f});
            break;
        case SceneryKind::DeadTree:
            part("Trunk", SharedMeshes::Cylinder(0.22f, 3.0f, 6), kDeadWood, {0, 1.5f, 0});
            // The tilt turns the branch about its middle, so the offset has to bring the lower end
            // back to the trunk: 0.45 - 0.7 * sin(50°) is about -0.09, inside the trunk's radius
            // of 0.22. A new length or angle needs a new offset.
            part("Branch_1", SharedMeshes::Cylinder(0.09f, 1.4f, 5), kDeadWood, {0.45f, 2.3f, 0}, {0, 0, -50});
            part("Branch_2", SharedMeshes::Cylinder(0.08f, 1.1f, 5), kDeadWood, {-0.35f, 2.7f, 0.1f}, {0, 0, 45});
            break;
        case SceneryKind::Bush:
            part("Bush", SharedMeshes::Sphere(0.9f, 7, 5, false), kBush, {0, 0.45f, 0});
            part("Bush_Side", SharedMeshes::Sphere(0.6f, 7, 5, false), kBush, {0.6f, 0.35f, 0.2f});
            break;
        case SceneryKind::Reeds:
            for (int i = 0; i < 5; ++i) {
                // Steps of 1.3 radians, about 74 degrees, set the five reeds on a ring of radius
                // 0.4. The last stands at 5.2 radians, which leaves a closing gap of about 62
                // degrees, and the tilt changes with the same angle.
                const float a = 1.3f * static_cast<float>(i);
                part("Reed", SharedMeshes::Cylinder(0.04f, 1.2f, 4), kReeds,
                     {0.4f * std::cos(a), 0.6f, 0.4f * std::sin(a)}, {8.0f * std::sin(a), 0, 8.0f * std::cos(a)});
            }
            break;
        case SceneryKind::Pond:
            // The quarter turn about x lays the disc flat. Water at 0.02 and shore at 0.015 keep
            // clear of the ground at 0, since faces in one plane would flicker.
            part("Water", SharedMeshes::Disc(3.0f, 18), kWater, {0, 0.02f, 0}, {-90, 0, 0});
            part("Shore", SharedMeshes::Disc(3.4f, 18, 3.0f), Palette::Dust, {0, 0.015f, 0}, {-90, 0, 0});
            break;
        case SceneryKind::Rock:
            // Partly buried: a centre at 0.3 with radius 0.9 leaves 0.6 below the ground.
            part("Rock", SharedMeshes::Sphere(0.9f, 6, 4, false), Palette::Stone, {0, 0.3f, 0}, {0, 20, 0});
            break;
        case SceneryKind::Boulder:
            part("Boulder", SharedMeshes::Sphere(1.8f, 6, 4, false), Palette::DarkStone, {0, 0.9f, 0}, {10, 35, 0});
            part("Chip", SharedMeshes::Sphere(0.7f, 5, 4, false), Palette::Stone, {1.6f, 0.3f, 0.8f});
            break;
        case SceneryKind::IceRock:
            part("Ice", SharedMeshes::Cone(1.1f, 1.8f, 5), kIce, {0, 0.9f, 0});
            part("Ice_Side", SharedMeshes::Cone(0.6f, 1.1f, 5), kIce, {0.8f, 0.55f, 0.4f}, {0, 0, -15});
            break;
        case SceneryKind::Stump:
            part("Stump", SharedMeshes::Cylinder(0.4f, 0.6f, 7), Palette::Wood, {0, 0.3f, 0});
            // The stump's top is at 0.6, so the disc lies 0.01 above it to stay visible.
            part("Rings", SharedMeshes::Disc(0.34f, 7), Palette::Paper, {0, 0.61f, 0}, {-90, 0, 0});
            break;
        case SceneryKind::Log:
            // Turned to lie along z and raised by its own radius, so it rests on the ground.
            part("Log", SharedMeshes::Cylinder(0.32f, 3.2f, 7), Palette::DarkWood, {0, 0.32f, 0}, {90, 0, 0});
            break;
    }
}

void Solid(GameObject& object, const LocationScenery& s) {
    // Kinds that are not solid get no collider and do not block movement.
    if (!LocationsStorage::IsSolid(s.kind)) return;
    // The same footprint the mesh is cut by, in the object's own frame.
    NavShape shape = LocationsStorage::SolidOf(s);
    // The shape's sizes already include the item's scale, and the object's transform multiplies by
    // it once more, so they are divided here: at scale 2 a radius of 1 is stored as 0.5 and is 1
    // again in the world. The scale must not be zero.
    const float k = s.scale;
    if (shape.kind == NavShape::Kind::Box) {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = shape.size / k;
        // The object already stands at the item's x and z, so only the height goes into the
        // centre.
        box.center = Vector3(0.0f, shape.center.y / k, 0.0f);
        box.SetStatic(true);  // scenery stays where the location puts it
    } else {
        auto& cylinder = object.AddComponent<CylinderCollider>();
        cylinder.radius = shape.radius / k;
        cylinder.height = shape.height / k;
        // Half the height puts the foot on the ground: a height of 3 at scale 1.5 is stored as 2,
        // with the centre at 1.
        cylinder.center = Vector3(0.0f, 0.5f * shape.height / k, 0.0f);
        cylinder.SetStatic(true);
    }
}

}  // namespace

Template LocationBuilder::LevelTemplateOf(const LocationData& data, const LocationAssets& assets) {
    // The function below keeps this pointer but its own copy of the assets. The LocationData must
    // therefore outlive the template and stay at its address, while the caller's LocationAssets
    // may go.
    const LocationData* location = &data;
    return Template(
        std::string("Location_") + EnumTraits<WorldType>::Name(data.worldType),
        [location, assets](Scene& scene, Transform* parent) -> GameObject& {
            GameObject& root = scene.CreateGameObject(
                std::string("Location_") + EnumTraits<WorldType>::Name(location->worldType), parent);
            Transform& t = root.transform();
            CreateMeshPart(scene, t, "Ground", SharedMeshes::Plane(location->groundSize.x, location->groundSize.y),
                           location->groundColor, Vector3(0.0f));
            // The land goes on past the tree line, a shade darker, so the view never ends in the void.
            const Color beyond{0.8f * location->groundColor.r, 0.8f * location->groundColor.g,
                               0.8f * location->groundColor.b, 1.0f};
            // Slightly lower than the ground, which hides its middle part without flicker. Three
            // times the size leaves a margin as wide as the ground itself on each side.
            CreateMeshPart(scene, t, "Surroundings",
                           SharedMeshes::Plane(3.0f * location->groundSize.x, 3.0f * location->groundSize.y), beyond,
                           Vector3(0.0f, -0.02f, 0.0f));
            GameObject& sceneryRoot = scene.CreateGameObject("Scenery", &t);
            for (const LocationScenery& s : location->scenery) {
                GameObject& object = scene.CreateGameObject(ToString(s.kind), &sceneryRoot.transform());
                // The data is a plan seen from above: its y becomes z here, as it does for the
                // zones.
                object.transform().localPosition = Vector3(s.position.x, 0.0f, s.position.y);
                object.transform().localRotation = Euler(0.0f, s.yRotation, 0.0f);
                object.transform().localScale = Vector3(s.scale);
                Model(scene, s, object.transform());
                Solid(object, s);
            }

            // The edge holds the hero in: the scenery along it shows where, these make sure of it.
            GameObject& bounds = scene.CreateGameObject("Bounds", &t);
            const Vector2 half = 0.5f * location->groundSize;
            // Each entry is a centre and a size. The walls are 1 thick with the inner face on the
            // ground's edge: for a depth of 40, half.y is 20 and the centre 20.5, so the wall
            // spans 20 to 21. The 2 added to the length carries it over the corners, so no gap is
            // left there.
            const Vector3 walls[][2] = {{{0, 1, -half.y - 0.5f}, {location->groundSize.x + 2, 2, 1}},
                                        {{0, 1, half.y + 0.5f}, {location->groundSize.x + 2, 2, 1}},
                                        {{-half.x - 0.5f, 1, 0}, {1, 2, location->groundSize.y + 2}},
                                        {{half.x + 0.5f, 1, 0}, {1, 2, location->groundSize.y + 2}}};
            for (const auto& wall : walls) {
                auto& box = bounds.AddComponent<BoxCollider>();
                box.center = wall[0];
                box.size = wall[1];
                box.SetStatic(true);
            }

            GameObject& surfaceObject = scene.CreateGameObject("MeshSurfaceEnemies", &t);
            auto& surface = surfaceObject.AddComponent<NavSurface>();
            surface.description = location->nav;

            auto& level = root.AddComponent<Level>();
            level.interestPointStorageSO = assets.interestPoints;
            level.playerStorageSO = assets.playerStorage;
            level.enemiesStorageSO = assets.enemies;
            level.dependencyContainerSO = assets.dependencyContainer;
            level.gameStorageSO = assets.gameStorage;
            level.WorldType = location->worldType;
            level.meshSurfaceEnemies = &surface;
            level.enviromentContainer = &scene.CreateGameObject("Environment", &t).transform();
            for (std::size_t i = 0; i < location->zones.size(); ++i) {
                const LocationZone& z = location->zones[i];
                GameObject& zoneObject = scene.CreateGameObject("LevelZone_" + std::to_string(i + 1), &t);
                zoneObject.transform().localPosition = Vector3(z.position.x, 0.0f, z.position.y);
                auto& zone = zoneObject.AddComponent<LevelZone>();
                zone.ZoneRange = z.zoneRange;
                zone.randomPointRadius = LocationsStorage::kRandomPointRadius;
                // Zones draw on the very surface that the Level switches off and on, so their
                // points fit the mesh used in this location.
                zone.surface = &surface;
                // Data order is kept, and GetLevelZoneByType and HeroSpawnPoint return the first
                // match in it.
                level.levelZones.push_back(&zone);
            }
            return root;
        });
}

void LocationBuilder::BuildTemplates(LocationsStorage& storage, const LocationAssets& assets) {
    // Cleared first, so a second call replaces the templates instead of doubling them. Each new
    // one points at its entry in storage.data, so those entries must not move or go away while the
    // templates are in use; after such a change, call this again.
    storage.locations.clear();
    for (const LocationData& data : storage.data)
        storage.locations.push_back({data.worldType, LevelTemplateOf(data, assets)});
}

}  // namespace hunt
