/*
 * Parses the authored locations, checks them and derives what the navigation mesh is built from.
 * FromJson drives it: ReadLocation turns one entry into data and a mesh description, then all
 * meshes are prepared together, each zone is tested against its mesh, and last the set of worlds
 * is checked for gaps. Problems are reported through Fail on the node concerned, and the code
 * after a Fail relies on it not returning. The lookups at the end scan the two lists, and loading
 * itself uses GetData to spot duplicates.
 */
#include "game/world/LocationsStorage.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/nav/NavMeshInstance.h"
#include "engine/nav/NavMeshTemplate.h"
#include "game/frame/ContentLoader.h"

namespace hunt {

namespace {

constexpr float kMaxExtent = 400.0f;  // metres: a location bigger than this is a typo

struct SceneryName {
    SceneryKind kind;
    const char* name;
};
// Read in both directions, by Kind from text and by ToString from the enum. A new kind needs a row
// here and a larger array size; without one it cannot be authored and prints as "?".
constexpr std::array<SceneryName, 12> kSceneryNames{{
    {SceneryKind::Pine, "Pine"},
    {SceneryKind::Oak, "Oak"},
    {SceneryKind::DeadTree, "DeadTree"},
    {SceneryKind::Bush, "Bush"},
    {SceneryKind::Reeds, "Reeds"},
    {SceneryKind::Pond, "Pond"},
    {SceneryKind::Rock, "Rock"},
    {SceneryKind::Boulder, "Boulder"},
    {SceneryKind::SnowPine, "SnowPine"},
    {SceneryKind::IceRock, "IceRock"},
    {SceneryKind::Stump, "Stump"},
    {SceneryKind::Log, "Log"},
}};

// Both numbers share one inclusive range, and the shape and types are checked before anything is
// converted.
Vector2 Pair(const ContentNode& parent, const char* key, float min, float max) {
    const ContentNode node = parent.Member(key);
    const auto& j = node.json();
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        node.Fail("expected a list of 2 numbers");
    const Vector2 v{j[0].get<float>(), j[1].get<float>()};
    for (float f : {v.x, v.y}) {
        // The finite test is needed because NaN compares false with both limits and would
        // otherwise pass.
        if (!std::isfinite(f) || f < min || f > max) {
            node.Fail("value " + std::to_string(f) + " is out of range " + std::to_string(min) + ".." +
                      std::to_string(max));
        }
    }
    return v;
}

// The match is exact, including case; a failure lists the accepted names.
SceneryKind Kind(const ContentNode& node) {
    const std::string name = node.String("kind");
    for (const SceneryName& entry : kSceneryNames) {
        if (name == entry.name) return entry.kind;
    }
    std::string known;
    for (const SceneryName& entry : kSceneryNames) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    node.Member("kind").Fail("unknown scenery \"" + name + "\" (one of: " + known + ")");
}

// Order counts: the same solids listed in another order give another fingerprint. Only grounds and
// solids go in, not the mesh settings.
std::string Fingerprint(const NavMeshDescription& nav) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the numbers that shape the mesh
    auto mix = [&hash](float value) {
        // The raw bits are hashed, so even the smallest change of a float counts. Shifting out the
        // low byte first keeps the result independent of the machine's byte order.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const NavGround& g : nav.grounds) {
        mix(g.size.x);
        mix(g.size.y);
    }
    for (const NavShape& s : nav.solids) {
        mix(static_cast<float>(s.kind));
        mix(s.center.x);
        mix(s.center.y);
        mix(s.center.z);
        mix(s.size.x);
        mix(s.size.z);
        mix(s.yRotation);
        mix(s.radius);
        mix(s.height);
    }
    // Room for 16 hex digits and the terminator; zero padding keeps the length fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The ground is centred on the origin, and its edge counts as inside: on a 60 m wide ground x = 30
// passes and x = 30.5 does not. The y of both vectors is the world's z.
bool Inside(const Vector2& point, const Vector2& groundSize) {
    return std::abs(point.x) <= 0.5f * groundSize.x && std::abs(point.y) <= 0.5f * groundSize.y;
}

LocationData ReadLocation(const ContentNode& node) {
    node.ExpectObject({"worldType", "name", "groundSize", "groundColor", "scenery", "zones"});
    LocationData location;
    location.worldType = node.Enum<WorldType>("worldType");
    if (location.worldType == WorldType::Hub) node.Member("worldType").Fail("the hub is not a hunting location");
    location.name = node.String("name");
    // A side may be twice the largest coordinate, 800 m, because positions run up to 400 m either
    // way from the centre.
    location.groundSize = Pair(node, "groundSize", 10.0f, 2 * kMaxExtent);
    location.groundColor = node.Colour("groundColor");

    const ContentNode scenery = node.ListMember("scenery");
    for (std::size_t i = 0; i < scenery.Size(); ++i) {
        const ContentNode item = scenery.At(i);
        item.ExpectObject({"kind", "position", "scale", "yRotation"});
        LocationScenery s;
        s.kind = Kind(item);
        s.position = Pair(item, "position", -kMaxExtent, kMaxExtent);
        // Only the centre is tested, so a wide object may reach over the edge: a pond of radius 3
        // at x = 29 on a 60 m ground extends to 32.
        if (!Inside(s.position, location.groundSize)) item.Member("position").Fail("lies outside the ground");
        s.scale = item.Float("scale", 0.2f, 5.0f, 1.0f);
        s.yRotation = item.Float("yRotation", -360.0f, 360.0f, 0.0f);
        location.scenery.push_back(s);
    }

    const ContentNode zones = node.ListMember("zones");
    if (static_cast<int>(zones.Size()) < LocationsStorage::kMinZones) {
        zones.Fail("a build needs at least " + std::to_string(LocationsStorage::kMinZones) +
                   " zones (hero, point of interest, monster), found " + std::to_string(zones.Size()));
    }
    for (std::size_t i = 0; i < zones.Size(); ++i) {
        const ContentNode item = zones.At(i);
        item.ExpectObject({"position", "zoneRange"});
        LocationZone z;
        z.position = Pair(item, "position", -kMaxExtent, kMaxExtent);
        if (!Inside(z.position, location.groundSize)) item.Member("position").Fail("lies outside the ground");
        z.zoneRange = item.Float("zoneRange", 0.5f, 50.0f);
        location.zones.push_back(z);
    }

    // The ground and solids must be complete before the template name is made below, since the
    // name hashes them.
    location.nav.grounds.push_back(NavGround{Vector3(0.0f), location.groundSize});
    for (const LocationScenery& s : location.scenery) {
        if (LocationsStorage::IsSolid(s.kind)) location.nav.solids.push_back(LocationsStorage::SolidOf(s));
    }
    // The mesh cache is keyed by name: the layout's fingerprint in it means a changed layout (or
    // another file naming the same world) never picks up a mesh built for a different one.
    location.nav.templateName =
        std::string("Location_") + EnumTraits<WorldType>::Name(location.worldType) + "_" + Fingerprint(location.nav);
    // Locations are wide: a coarser grid keeps their one build short without losing the paths
    // between trees.
    location.nav.settings.cellSize = 0.3f;
    return location;
}

// Every zone must have walkable ground its points can be drawn onto.
void CheckZonesReachMesh(const ContentNode& node, const LocationData& location) {
    // Get's error text becomes the content error when no mesh results.
    std::string error;
    std::shared_ptr<const NavMeshTemplate> mesh = NavMeshTemplate::Get(location.nav, &error);
    if (!mesh) node.Fail(error);
    // Placed at the origin, the mesh shares the location's local coordinates, so zone positions
    // need no conversion.
    NavMeshInstance instance(mesh, Vector3(0.0f));
    const ContentNode zones = node.ListMember("zones");
    for (std::size_t i = 0; i < location.zones.size(); ++i) {
        const LocationZone& z = location.zones[i];
        // The factor is just above the square root of 2 and turns half the square's side into the
        // distance to its corner. A zoneRange of 5 gives 5 * 1.4143 + 5, about 12.07 m, which the
        // message shows as 12.
        const float reach = z.zoneRange * 1.4143f + LocationsStorage::kRandomPointRadius;
        if (!instance.SamplePosition(Vector3(z.position.x, 0.0f, z.position.y), reach, -1)) {
            zones.At(i).Fail("no walkable ground within " + std::to_string(static_cast<int>(reach)) +
                             " m of the zone (scenery covers it)");
        }
    }
}

}  // namespace

const char* ToString(SceneryKind kind) {
    for (const SceneryName& entry : kSceneryNames) {
        if (entry.kind == kind) return entry.name;
    }
    return "?";
}

// Kinds are solid unless excluded here, so a new one blocks walkers by default, and ponds are
// walked around too.
bool LocationsStorage::IsSolid(SceneryKind kind) { return kind != SceneryKind::Reeds; }

// Radius and height grow with the scale: a boulder at scale 2 gets radius 3.6 and height 4.8. Only
// the log passes on its rotation, as a cylinder looks the same at any yaw.
NavShape LocationsStorage::SolidOf(const LocationScenery& s) {
    const Vector3 at(s.position.x, 0.0f, s.position.y);
    const float k = s.scale;
    auto cylinder = [&](float radius, float height) {
        return NavShape::Cylinder(at + Vector3(0, 0.5f * height, 0), radius * k, height * k);
    };
    switch (s.kind) {
        case SceneryKind::Pine:
        case SceneryKind::SnowPine:
            return cylinder(0.45f, 4.0f);
        case SceneryKind::Oak:
            return cylinder(0.55f, 4.0f);
        case SceneryKind::DeadTree:
            return cylinder(0.35f, 3.0f);
        case SceneryKind::Bush:
            return cylinder(0.8f, 1.0f);
        case SceneryKind::Reeds:
            return cylinder(0.6f, 1.2f);
        case SceneryKind::Pond:
            return cylinder(3.0f, 1.0f);
        case SceneryKind::Rock:
            return cylinder(0.9f, 1.0f);
        case SceneryKind::Boulder:
            return cylinder(1.8f, 2.4f);
        case SceneryKind::IceRock:
            return cylinder(1.1f, 1.8f);
        case SceneryKind::Stump:
            return cylinder(0.45f, 0.6f);
        case SceneryKind::Log:
            // The long side lies along local z before the rotation. At scale 2 the box is 1.4 x
            // 1.2 x 6.4 with its centre at 0.6, half its height, so it rests on the ground.
            return NavShape::Box(at + Vector3(0, 0.3f * k, 0), Vector3(0.7f * k, 0.6f * k, 3.2f * k), s.yRotation);
    }
    // Reached only by a value outside the enum, since each listed kind has its case above.
    return cylinder(0.5f, 1.0f);
}

LocationsStorage LocationsStorage::Load(const std::filesystem::path& contentDirectory) {
    std::string label;
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label);
}

LocationsStorage LocationsStorage::Parse(std::string_view text, const std::string& label) {
    return FromJson(ContentLoader::ParseText(text, label), label);
}

LocationsStorage LocationsStorage::FromJson(const OrderedJson& json, const std::string& label) {
    ContentNode root(json, label, "");
    root.ExpectObject({"locations"});
    const ContentNode list = root.ListMember("locations");
    LocationsStorage storage;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode node = list.At(i);
        LocationData location = ReadLocation(node);
        // Checked before the entry is added, so a match can only be an earlier one.
        if (storage.GetData(location.worldType) != nullptr) {
            node.Member("worldType")
                .Fail(std::string("a second template for ") + EnumTraits<WorldType>::Name(location.worldType));
        }
        storage.data.push_back(std::move(location));
    }
    // The meshes are built side by side: they are most of the start-up's work before the first frame.
    std::vector<const NavMeshDescription*> meshes;
    // These pointers lead into storage.data, so they are taken only after the last push_back; a
    // growing vector would move the entries and leave them dangling.
    for (const LocationData& location : storage.data) meshes.push_back(&location.nav);
    NavMeshTemplate::Prepare(meshes);
    // Entry i of the list matches data[i] because each entry either added exactly one location or
    // failed.
    for (std::size_t i = 0; i < storage.data.size(); ++i) CheckZonesReachMesh(list.At(i), storage.data[i]);
    for (WorldType world : AllWorldTypes) {
        // The hub is skipped because ReadLocation refuses a template for it.
        if (world == WorldType::Hub || storage.GetData(world) != nullptr) continue;
        list.Fail(std::string("no template for ") + EnumTraits<WorldType>::Name(world) + " (tasks can name it)");
    }
    return storage;
}

// The pointer leads into `locations`, so adding entries to that vector can invalidate it.
const Template* LocationsStorage::GetLevelByType(WorldType _worldType) const {
    for (const LevelTemplate& entry : locations) {
        if (entry.worldType == _worldType) return &entry.tmpl;
    }
    return nullptr;
}

// Null means the world has no entry yet, which FromJson uses for both its duplicate and its
// completeness check.
const LocationData* LocationsStorage::GetData(WorldType _worldType) const {
    for (const LocationData& entry : data) {
        if (entry.worldType == _worldType) return &entry;
    }
    return nullptr;
}

}  // namespace hunt
