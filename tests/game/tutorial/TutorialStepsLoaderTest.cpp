// The authored tutorial: the shipped steps lead from the board to the upgrade in that order, and a
// broken file stops with the file, the entry and the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame/ContentLoader.h"
#include "game/tutorial/TutorialStepsLoader.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

// Built from the source directory fixed at compile time, so the tests read the shipped content
// whatever directory they are run from.
const fs::path kContent = fs::path(HUNT_SOURCE_DIR) / "content";

// Reads the whole file before parsing. A file that cannot be opened leaves the text empty, which
// is not valid JSON, so the parse fails instead of handing a test an empty document.
OrderedJson Shipped(const char* file) {
    std::ifstream in(kContent / file);
    std::ostringstream text;
    text << in.rdbuf();
    return OrderedJson::parse(text.str());
}

// The loader checks station names against this list. Taking it from the shipped hub means that
// renaming a station there, but not in the tutorial, fails these tests.
std::vector<std::string> HubStations() {
    std::vector<std::string> names;
    const OrderedJson hub = Shipped("hub.json");
    for (const auto& station : hub["stations"]) names.push_back(station["name"].get<std::string>());
    return names;
}

TEST(TutorialStepsLoaderTest, TheShippedStepsLeadFromTheBoardToTheUpgrade) {
    const TutorialSteps steps = TutorialStepsLoader::Load(kContent, HubStations());
    std::vector<std::pair<int, std::string>> order;
    for (const auto& step : steps.steps) order.emplace_back(step.priority, step.station);
    // The expected order is that of the priorities, not of the entries in the file. The sort is
    // stable, so steps with equal priority would keep their file order.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> stations;
    for (const auto& [priority, station] : order) stations.push_back(station);
    EXPECT_EQ(stations,
              (std::vector<std::string>{"TaskBoard", "Teleport", "Buyer_01", "SmithyConstructionSite", "Smithy"}));
    const TutorialStep* buyer = steps.Find("Buyer_01");
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(buyer->alsoFor, std::vector<std::string>{"Buyer_02"}) << "both buyers sell for the step";
    EXPECT_FALSE(buyer->monsterHeads.empty());
    const TutorialStep* upgrade = steps.Find("Smithy");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->upgradeProperty.has_value());
    // Paying the smithy takes several hunts: those steps must not keep the board closed.
    EXPECT_FALSE(steps.Find("SmithyConstructionSite")->necessary);
    EXPECT_FALSE(upgrade->necessary);
    EXPECT_TRUE(steps.Find("TaskBoard")->necessary);
}

// One deliberate mistake, made in an otherwise intact copy of the shipped tutorial, so the error
// can come only from that change.
struct BadCase {
    const char* name;
    const char* pointer;  ///< where the shipped file is changed
    const char* value;    ///< JSON put there
    // Must match the error's entry in full, index included.
    const char* entry;
    // Needs to be just a part of the message, so the wording around it can change.
    const char* problemSays;
};

class TutorialStepsBadContentTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(TutorialStepsBadContentTest, StopsWithTheFileTheEntryAndTheReason) {
    const BadCase& c = GetParam();
    OrderedJson root = Shipped("tutorial.json");
    // Indexing with a pointer replaces the value there or creates a missing key. UnknownKey relies
    // on the second: it adds "prority" to step 0 beside the keys that step has.
    root[OrderedJson::json_pointer(c.pointer)] = OrderedJson::parse(c.value);
    try {
        TutorialStepsLoader::Parse(root.dump(), "tutorial.json", HubStations());
        // Reached when Parse accepts the broken text. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "tutorial.json");
        EXPECT_EQ(error.entry(), c.entry) << error.what();
        EXPECT_NE(error.problem().find(c.problemSays), std::string::npos) << error.what();
    }
}

// The indices follow the order of the shipped file, so moving a step there means changing the
// pointers and entries here. The entry is as narrow as the mistake allows: a shared station
// already taken is reported at steps[2].alsoFor[0], while an unknown key is reported at its step,
// with the key named in the problem. For a station used twice the later step gets the blame,
// steps[1]. The case names become parts of test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Content, TutorialStepsBadContentTest,
                         ::testing::Values(BadCase{"UnknownStation", "/steps/0/station", R"("Well")",
                                                   "steps[0].station", "unknown station \"Well\""},
                                           BadCase{"StationTwice", "/steps/1/station", R"("TaskBoard")",
                                                   "steps[1].station", "already holds a tutorial step"},
                                           BadCase{"SharedWithATakenStation", "/steps/2/alsoFor", R"(["Teleport"])",
                                                   "steps[2].alsoFor[0]", "already holds a tutorial step"},
                                           BadCase{"CoinAsAHead", "/steps/2/monsterHeads", R"(["Coin"])",
                                                   "steps[2].monsterHeads[0]", "expected the name of a head"},
                                           BadCase{"UnknownProperty", "/steps/4/upgrade/property", R"("Speed")",
                                                   "steps[4].upgrade.property", "unknown value \"Speed\""},
                                           BadCase{"NegativeNeed", "/steps/3/needCount", "-1", "steps[3].needCount",
                                                   "out of range"},
                                           BadCase{"UnknownKey", "/steps/0/prority", "1", "steps[0]", "prority"}),
                         [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hunt
