// The hunting locations as content: what the check refuses and what the shipped file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "game/frame/ContentLoader.h"
#include "game/world/LocationsStorage.h"

#include "LocationTestSupport.h"

namespace hunt {
namespace {

using test::LocationEntry;
using test::LocationsJson;

// Feeds the parser small location files that are each broken on purpose, then loads the real
// content and compares its locations with each other. A row pairs the broken text with the entry
// the error must name and a fragment of its message, and the loop parses each row and inspects the
// ContentError it catches. The second test goes through Load instead and needs the content
// directory under HUNT_SOURCE_DIR.
struct BadLocation {
    const char* what;
    std::string text;
    const char* entry;
    const char* problem;
};

TEST(LocationsStorageTest, BrokenLocationsNameTheEntryAndTheProblem) {
    // Joined by hand because LocationsJson adds Level_03 each time, and here that world has to be
    // absent.
    const std::string threeLevels = R"({"locations": [)" + LocationEntry("Level_01", test::kFourZones) + ", " +
                                    LocationEntry("Level_02", test::kFourZones) + ", " +
                                    LocationEntry("Level_04", test::kFourZones) + ", " +
                                    LocationEntry("Tutorial", test::kFourZones) + "]}";
    const std::string twoZones = R"([{"position": [-10, 0], "zoneRange": 3}, {"position": [10, 0], "zoneRange": 3}])";
    // The first zone reaches only 1 m and shares its centre with the pond below, while the other
    // two stay clear of it. Three zones satisfy the minimum count, so the buried zone is what gets
    // reported.
    const std::string buried = R"([{"position": [-14, -14], "zoneRange": 1}, {"position": [14, -14], "zoneRange": 3},
                                   {"position": [0, 14], "zoneRange": 3}])";
    const std::string pondOnZone = R"([{"kind": "Pond", "position": [-14, -14], "scale": 5}])";
    // Replacing the first entry also removes Level_01, so the hub and duplicate rows hold a second
    // error; the expected entries show that those faults are reported before the missing world. In
    // the duplicate row Level_02 stands at index 0 and again at index 1, and the later one is
    // blamed. In the row for a zone off the ground, the 40 m ground reaches 20 m from its middle,
    // so x = 30 lies outside.
    const BadLocation cases[] = {
        {"a world tasks can name has no template", threeLevels, "locations", "no template for Level_03"},
        {"too few zones for a build", LocationsJson(LocationEntry("Level_01", twoZones)), "locations[0].zones",
         "at least 3 zones"},
        {"a zone with no walkable ground within reach",
         LocationsJson(LocationEntry("Level_01", buried, pondOnZone, "[60, 60]")), "locations[0].zones[0]",
         "no walkable ground"},
        {"an unknown scenery kind",
         LocationsJson(LocationEntry("Level_01", test::kFourZones, R"([{"kind": "Palm", "position": [0, 0]}])")),
         "locations[0].scenery[0].kind", "unknown scenery \"Palm\""},
        {"a zone off the ground",
         LocationsJson(LocationEntry(
             "Level_01",
             R"([{"position": [30, 0], "zoneRange": 3}, {"position": [0, 0], "zoneRange": 3}, {"position": [5, 5], "zoneRange": 3}])")),
         "locations[0].zones[0].position", "outside the ground"},
        {"the hub as a location", LocationsJson(LocationEntry("Hub", test::kFourZones)), "locations[0].worldType",
         "not a hunting location"},
        {"two templates for one world", LocationsJson(LocationEntry("Level_02", test::kFourZones)),
         "locations[1].worldType", "a second template"},
    };
    for (const BadLocation& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LocationsStorage::Parse(c.text, "locations.json");
            // Reached only when Parse returns without throwing, which means the broken text was
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "locations.json");
            EXPECT_EQ(error.entry(), c.entry);
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.problem();
        }
    }
}

TEST(LocationsStorageTest, TheShippedLocationsLookApartAndTheTutorialIsTheSmallest) {
    const LocationsStorage storage = LocationsStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
    std::set<std::tuple<float, float, float>> colours;
    std::set<SceneryKind> firstKinds;
    const LocationData* tutorial = storage.GetData(WorldType::Tutorial);
    // Fatal, because the loop below reads the tutorial's sizes through this pointer.
    ASSERT_NE(tutorial, nullptr);
    for (const LocationData& location : storage.data) {
        SCOPED_TRACE(location.name);
        colours.insert({location.groundColor.r, location.groundColor.g, location.groundColor.b});
        EXPECT_GE(location.zones.size(), 3u);
        EXPECT_FALSE(location.scenery.empty());
        // The comparisons are strict, so the tutorial has to be left out: it cannot be larger than
        // itself.
        if (location.worldType != WorldType::Tutorial) {
            EXPECT_GT(location.groundSize.x, tutorial->groundSize.x);
            EXPECT_GT(location.scenery.size(), tutorial->scenery.size());
        }
    }
    // Equal colours collapse into one element of the set, so a smaller set means that two
    // locations share a colour.
    EXPECT_EQ(colours.size(), storage.data.size()) << "every location has its own ground colour";
    EXPECT_EQ(storage.data.size(), 5u);
}

}  // namespace
}  // namespace hunt
