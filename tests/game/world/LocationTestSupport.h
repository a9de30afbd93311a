// Location content for tests: every hunting world with a plain square ground and four zones, one
// of which a test may replace.
#pragma once

#include <string>

namespace hunt::test {

inline std::string LocationEntry(const std::string& world, const std::string& zones, const std::string& scenery = "[]",
                                 const std::string& ground = "[40, 40]") {
    return R"({"worldType": ")" + world + R"(", "name": ")" + world + R"(", "groundSize": )" + ground +
           R"(, "groundColor": [0.3, 0.5, 0.3], "scenery": )" + scenery + R"(, "zones": )" + zones + "}";
}

inline const std::string kFourZones =
    R"([{"position": [-14, -14], "zoneRange": 3}, {"position": [14, -14], "zoneRange": 3},
        {"position": [-14, 14], "zoneRange": 3}, {"position": [14, 14], "zoneRange": 3}])";

/// All five hunting worlds; `first` replaces Level_01's entry when given.
inline std::string LocationsJson(const std::string& first = "") {
    std::string out = R"({"locations": [)";
    out += first.empty() ? LocationEntry("Level_01", kFourZones) : first;
    for (const char* world : {"Level_02", "Level_03", "Level_04", "Tutorial"})
        out += ", " + LocationEntry(world, kFourZones);
    return out + "]}";
}

}  // namespace hunt::test
