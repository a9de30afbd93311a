/*
 * Turns the hub file's JSON into a HubLayout in one pass. Load and Parse differ only in where the
 * text comes from; both end in FromJson, which walks the file section by section through
 * ContentNode. Coordinates and sizes pass through Numbers, which checks length, type and range
 * before a value is stored. The last step looks at the stations as a whole, so a returned layout
 * holds at least one station of each kind.
 */
#include "game/scene/HubLayoutLoader.h"

#include <array>
#include <cmath>

#include "game/frame/ContentLoader.h"

namespace hunt {

namespace {

constexpr float kMaxExtent = 500.0f;  // metres from the hub's centre; anything beyond is a typo

constexpr const auto& kStationKinds = EnumTraits<HubStationKind>::kValues;

// Reads exactly N numbers, each within min..max with both ends allowed. The length is checked
// before the loop indexes the list, which relies on Fail not returning. The isfinite test is
// needed because NaN would slip through both range comparisons.
template <std::size_t N>
std::array<float, N> Numbers(const ContentNode& parent, const char* key, float min, float max) {
    const ContentNode node = parent.Member(key);
    if (!node.json().is_array() || node.json().size() != N) {
        node.Fail("expected a list of " + std::to_string(N) + " numbers");
    }
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto& v = node.json()[i];
        if (!v.is_number()) node.Fail("expected a list of " + std::to_string(N) + " numbers");
        float f = v.template get<float>();
        if (!std::isfinite(f) || f < min || f > max) {
            node.Fail("value " + std::to_string(f) + " is out of range " + std::to_string(min) + ".." +
                      std::to_string(max));
        }
        out[i] = f;
    }
    return out;
}

// The pair is x then z, so the forward coordinate lands in the vector's y. Each axis is bounded on
// its own: 500 passes, 501 fails.
Vector2 Point(const ContentNode& parent, const char* key) {
    auto n = Numbers<2>(parent, key, -kMaxExtent, kMaxExtent);
    return {n[0], n[1]};
}

// A side may reach 1000 m, the span from -500 to 500; the 5 cm minimum rules out zero and negative
// sizes.
Vector2 Size2(const ContentNode& parent, const char* key) {
    auto n = Numbers<2>(parent, key, 0.05f, 2 * kMaxExtent);
    return {n[0], n[1]};
}

}  // namespace

const char* ToString(HubStationKind kind) { return EnumTraits<HubStationKind>::Name(kind); }

// ReadFile fills `label`, so it has to run before FromJson, which names the file by it in
// messages.
HubLayout HubLayoutLoader::Load(const std::filesystem::path& contentDirectory) {
    std::string label;
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label);
}

HubLayout HubLayoutLoader::Parse(std::string_view text, const std::string& label) {
    return FromJson(ContentLoader::ParseText(text, label), label);
}

HubLayout HubLayoutLoader::FromJson(const OrderedJson& json, const std::string& label) {
    ContentNode root(json, label, "");
    root.ExpectObject({"ground", "heroSpawn", "paths", "houses", "fences", "trees", "stations"});
    HubLayout layout;

    ContentNode ground = root.Member("ground");
    ground.ExpectObject({"size", "color", "pathColor"});
    layout.groundSize = Size2(ground, "size");
    layout.groundColor = ground.Colour("color");
    layout.pathColor = ground.Colour("pathColor");

    ContentNode spawn = root.Member("heroSpawn");
    spawn.ExpectObject({"position", "yRotation"});
    Vector2 spawnPoint = Point(spawn, "position");
    layout.heroSpawn = {spawnPoint.x, 0.0f, spawnPoint.y};
    layout.heroSpawnYRotation = spawn.Float("yRotation", -360, 360, 0);

    ContentNode paths = root.ListMember("paths");
    for (std::size_t i = 0; i < paths.Size(); ++i) {
        ContentNode p = paths.At(i);
        p.ExpectObject({"center", "size", "yRotation"});
        // Filled by position, so the values must follow the order of Path's members.
        layout.paths.push_back({Point(p, "center"), Size2(p, "size"), p.Float("yRotation", -360, 360, 0)});
    }

    ContentNode houses = root.ListMember("houses");
    for (std::size_t i = 0; i < houses.Size(); ++i) {
        ContentNode h = houses.At(i);
        h.ExpectObject({"name", "position", "size", "roofHeight", "yRotation", "wall", "roof"});
        HubLayout::House house;
        house.name = h.String("name");
        house.position = Point(h, "position");
        auto size = Numbers<3>(h, "size", 0.5f, 40.0f);
        house.size = {size[0], size[1], size[2]};
        house.roofHeight = h.Float("roofHeight", 0.0f, 20.0f, 2.0f);
        house.yRotation = h.Float("yRotation", -360, 360, 0);
        house.wall = h.Colour("wall");
        house.roof = h.Colour("roof");
        layout.houses.push_back(house);
    }

    ContentNode fences = root.ListMember("fences");
    for (std::size_t i = 0; i < fences.Size(); ++i) {
        ContentNode f = fences.At(i);
        f.ExpectObject({"from", "to"});
        HubLayout::Fence fence{Point(f, "from"), Point(f, "to")};
        // BuildFence takes both the fence's direction and its rail length from the difference of
        // the ends, so ends closer than 10 cm are refused.
        if (glm::length(fence.to - fence.from) < 0.1f) f.Fail("a fence needs two different ends");
        layout.fences.push_back(fence);
    }

    ContentNode trees = root.ListMember("trees");
    for (std::size_t i = 0; i < trees.Size(); ++i) {
        ContentNode t = trees.At(i);
        t.ExpectObject({"position", "scale"});
        layout.trees.push_back({Point(t, "position"), t.Float("scale", 0.2f, 5.0f, 1.0f)});
    }

    ContentNode stations = root.ListMember("stations");
    // One flag per kind, indexed by the enumerator's value. Repeated kinds are accepted: two Buyer
    // stations both set seen[2].
    bool seen[kStationKinds.size()] = {};
    for (std::size_t i = 0; i < stations.Size(); ++i) {
        ContentNode s = stations.At(i);
        s.ExpectObject({"name", "kind", "position", "yRotation", "zoneRadius", "zoneOffset"});
        HubLayout::Station station;
        station.name = s.String("name");
        station.kind = s.Enum<HubStationKind>("kind");
        station.position = Point(s, "position");
        station.yRotation = s.Float("yRotation", -360, 360, 0);
        station.zoneRadius = s.Float("zoneRadius", 0.3f, 10.0f, 1.5f);
        // Without the entry the station keeps the struct's default, 2 m in front of it.
        if (s.Has("zoneOffset")) station.zoneOffset = Point(s, "zoneOffset");
        seen[static_cast<std::size_t>(station.kind)] = true;
        layout.stations.push_back(station);
    }
    // Pairs seen[k] with kStationKinds[k], which holds only while the trait lists the kinds in
    // declaration order, counting from 0.
    for (std::size_t k = 0; k < kStationKinds.size(); ++k) {
        if (!seen[k]) stations.Fail(std::string("the hub has no ") + ToString(kStationKinds[k]) + " station");
    }
    return layout;
}

}  // namespace hunt
