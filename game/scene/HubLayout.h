// The authored layout of the hub village (content/hub.json): ground, paths, solid houses, fences
// and trees, the hero's spawn point and the place of every station.
//
// Plain data, read once at start-up by HubLayoutLoader and kept for the run. Positions are
// metres on the ground plane (x right, z forward); rotations are degrees around +Y.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Types.h"
#include "game/types/EnumTraits.h"

namespace hunt {

enum class HubStationKind { TaskBoard, Teleport, Buyer, SmithyConstructionSite, Smithy, VisitorsArea };

/// As the hub file writes the kinds.
template <>
struct EnumMembers<HubStationKind> {
    static constexpr std::array<EnumMember<HubStationKind>, 6> kMembers{{
        {HubStationKind::TaskBoard, "TaskBoard"},
        {HubStationKind::Teleport, "Teleport"},
        {HubStationKind::Buyer, "Buyer"},
        {HubStationKind::SmithyConstructionSite, "SmithyConstructionSite"},
        {HubStationKind::Smithy, "Smithy"},
        {HubStationKind::VisitorsArea, "VisitorsArea"},
    }};
};

const char* ToString(HubStationKind kind);

struct HubLayout {
    struct Path {
        Vector2 center{0.0f};  ///< x, z
        Vector2 size{1.0f};    ///< width (x), depth (z), metres
        float yRotation = 0.0f;
    };
    struct House {
        std::string name;
        Vector2 position{0.0f};
        Vector3 size{4.0f, 3.0f, 4.0f};  ///< body width, wall height, depth
        float roofHeight = 2.0f;
        float yRotation = 0.0f;
        Color wall{0.85f, 0.72f, 0.52f, 1.0f};
        Color roof{0.66f, 0.27f, 0.20f, 1.0f};
    };
    struct Fence {
        Vector2 from{0.0f};
        Vector2 to{1.0f, 0.0f};
    };
    struct Tree {
        Vector2 position{0.0f};
        float scale = 1.0f;
    };
    struct Station {
        std::string name;
        HubStationKind kind = HubStationKind::TaskBoard;
        Vector2 position{0.0f};
        float yRotation = 0.0f;
        float zoneRadius = 1.5f;         ///< metres; the interaction zone in front of it
        Vector2 zoneOffset{0.0f, 2.0f};  ///< zone centre relative to the station, in its own axes

        /// Centre of the interaction zone on the ground, in world space: the offset turned with the station.
        Vector3 ZoneCentre() const {
            const Vector3 offset = Euler(0.0f, yRotation, 0.0f) * Vector3(zoneOffset.x, 0.0f, zoneOffset.y);
            return Vector3(position.x, 0.0f, position.y) + offset;
        }
    };

    Vector2 groundSize{44.0f, 44.0f};
    Color groundColor{0.47f, 0.66f, 0.38f, 1.0f};
    Color pathColor{0.86f, 0.78f, 0.58f, 1.0f};
    Vector3 heroSpawn{0.0f};
    float heroSpawnYRotation = 0.0f;
    std::vector<Path> paths;
    std::vector<House> houses;
    std::vector<Fence> fences;
    std::vector<Tree> trees;
    std::vector<Station> stations;
};

}  // namespace hunt
