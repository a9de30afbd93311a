// The hunting locations as authored (content/locations.json): for each hunting world its ground,
// its solid scenery, the zones a build hands out, and the navigation mesh the enemies walk on.
//
// Lifecycle: loaded and checked once at start-up (Load) and kept for the whole run. Loading builds
// each location's navigation mesh through the NavMeshTemplate cache, so a zone without walkable
// ground is caught before anyone plays and no trip ever runs Recast. `locations` (the Level
// templates) starts empty and is filled by LocationBuilder when the scene is built.
//
// File layout:
//   { "locations": [ { "worldType": "Level_01", "name": "Pine forest",
//                      "groundSize": [w, d], "groundColor": [r, g, b],
//                      "scenery": [ { "kind": "Pine", "position": [x, z], "scale": 1, "yRotation": 0 } ],
//                      "zones": [ { "position": [x, z], "zoneRange": 5 } ] } ] }
// Positions are metres from the location's centre. Every world tasks can name (Level_01..Level_04,
// Tutorial) needs exactly one template with at least three zones; a problem throws ContentError
// naming the file, the entry and what is wrong.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshDescription.h"
#include "engine/store/Json.h"
#include "game/types/WorldType.h"

namespace hunt {

class NavMeshTemplate;

enum class SceneryKind { Pine, Oak, DeadTree, Bush, Reeds, Pond, Rock, Boulder, SnowPine, IceRock, Stump, Log };

const char* ToString(SceneryKind kind);

struct LocationScenery {
    SceneryKind kind = SceneryKind::Rock;
    Vector2 position{0.0f};
    float scale = 1.0f;
    float yRotation = 0.0f;
};

struct LocationZone {
    Vector2 position{0.0f};
    /// Half the side of the square in which the zone's points are drawn, metres.
    float zoneRange = 5.0f;
};

struct LocationData {
    WorldType worldType = WorldType::Level_01;
    std::string name;
    Vector2 groundSize{60.0f};
    Color groundColor{0.3f, 0.5f, 0.3f, 1.0f};
    std::vector<LocationScenery> scenery;
    std::vector<LocationZone> zones;
    /// Ground and scenery as the navigation mesh sees them (local to the location's centre).
    NavMeshDescription nav;
};

/// One built location template with the world it is for.
struct LevelTemplate {
    WorldType worldType = WorldType::Level_01;
    Template tmpl;
};

class LocationsStorage {
public:
    static constexpr const char* kFileName = "locations.json";
    /// A build hands out the hero's, the point of interest's and the monster's zone.
    static constexpr int kMinZones = 3;
    /// Metres a drawn zone point may be moved onto the mesh (LevelZone.randomPointRadius).
    static constexpr float kRandomPointRadius = 5.0f;

    std::vector<LocationData> data;
    /// The Level templates, in authoring order (filled by LocationBuilder).
    std::vector<LevelTemplate> locations;

    /// Reads and checks `<contentDirectory>/locations.json`. Throws ContentError.
    static LocationsStorage Load(const std::filesystem::path& contentDirectory);
    /// The same from text; `label` names the file in errors. Throws ContentError.
    static LocationsStorage Parse(std::string_view text, const std::string& label = kFileName);
    static LocationsStorage FromJson(const OrderedJson& root, const std::string& label);

    /// The first template of `_worldType`; null when there is none.
    const Template* GetLevelByType(WorldType _worldType) const;
    const LocationData* GetData(WorldType _worldType) const;

    /// Footprint of one scenery object for the mesh and its collider (local to the location).
    static NavShape SolidOf(const LocationScenery& scenery);
    /// Whether the hero and enemies walk around it (reeds are walked through).
    static bool IsSolid(SceneryKind kind);
};

}  // namespace hunt
