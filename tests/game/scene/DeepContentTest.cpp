// Content nested absurdly deep (a pasted or generated file gone wrong) stops with the file and the
// reason instead of overflowing the stack; a list where a number belongs is named, not printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/enemies/EnemiesStorage.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/ContentLoader.h"
#include "game/fx/SoundsStorage.h"
#include "game/scene/HubLayoutLoader.h"
#include "game/world/LocationsStorage.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

// Feeds broken JSON to the content loaders and checks the ContentError they throw. Each Case pairs
// a loader with a function that builds its text, either a bare nest of lists or a shipped file
// with one value swapped by ShippedWith. BadContent runs the pair and compares the file, entry and
// problem of the error. The hub loader is also driven through a real file, while the other cases
// pass the text straight to Parse. The shipped files are read from the source tree, so the
// pointers in the cases must match their layout.
const fs::path kContent = fs::path(HUNT_SOURCE_DIR) / "content";

// Nested(2) gives [[1]]. Joining strings builds any depth without recursion in the test itself.
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A file that cannot be opened leaves the text empty; parse then throws and the test fails.
OrderedJson Shipped(const char* file) {
    std::ifstream in(kContent / file);
    std::ostringstream text;
    text << in.rdbuf();
    return OrderedJson::parse(text.str());
}

/// The shipped file with the value at `pointer` replaced by `value`, as text.
std::string ShippedWith(const char* file, const char* pointer, const std::string& value) {
    OrderedJson root = Shipped(file);
    // Only a short placeholder enters the JSON tree. The real value is spliced into the dumped
    // text, so a 60000-level nest is never parsed or dumped here.
    root[OrderedJson::json_pointer(pointer)] = "@value@";
    std::string text = root.dump(1);
    // The 9 characters are the 7 of the placeholder plus its two quotes, so the value lands as raw
    // JSON and not as a string. The first match is replaced, so shipped content must not contain
    // the placeholder.
    text.replace(text.find("\"@value@\""), 9, value);
    return text;
}

using Loader = std::function<void(const std::string& text)>;

void LoadHubFromAFile(const std::string& text) {
    // Through the file, as the game loads it: once the whole path parsed and then dumped it.
    const fs::path dir = fs::temp_directory_path() / ("hunt-deep-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    fs::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir / HubLayoutLoader::kFileName) << text;
    struct Cleanup {
        fs::path dir;
        // Load is expected to throw, so the directory is removed by a destructor during unwinding.
        // The error_code overload is used because an exception leaving a destructor would end the
        // process.
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } cleanup{dir};
    HubLayoutLoader::Load(dir);
}

struct Case {
    const char* name;
    Loader load;
    // A function and not a string, so shipped files are read when the test runs and not while the
    // cases are being registered.
    std::function<std::string()> text;
    // Compared in full, and empty where the error names no entry, as in the depth cases. The
    // problem text below needs to match only in part.
    const char* entry;
    const char* problemSays;
};

// GoogleTest calls this to print the parameter; without it a struct like this is shown as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BadContent : public ::testing::TestWithParam<Case> {};

TEST_P(BadContent, StopsWithTheFileTheEntryAndTheReason) {
    const Case& c = GetParam();
    try {
        c.load(c.text());
        // Reached only if the loader accepted the text. FAIL records the failure and returns, so
        // the catch below does not hide it.
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_NE(error.file().find(".json"), std::string::npos) << error.what();
        EXPECT_EQ(error.entry(), c.entry) << error.what();
        EXPECT_NE(error.problem().find(c.problemSays), std::string::npos) << error.what();
    }
}

// Makes 60000 + 1 + 60000 = 120001 characters, far beyond the cap of 256.
const std::string kTooDeep = Nested(60000);
constexpr const char* kTooDeepSays = "nested more than 256 deep";

// ColourChannelIsAList stays within the cap: 200 lists under three outer levels make 203. The last
// argument turns each case name into a test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, BadContent,
    ::testing::Values(
        Case{"HubFileTooDeep", LoadHubFromAFile, [] { return kTooDeep; }, "", kTooDeepSays},
        Case{"HubColourTooDeep", [](const std::string& json) { HubLayoutLoader::Parse(json); },
             [] { return ShippedWith("hub.json", "/ground/color", kTooDeep); }, "", kTooDeepSays},
        Case{"BalanceColourTooDeep", [](const std::string& json) { BalanceLoader::Parse(json); },
             [] { return ShippedWith("balance.json", "/gameParameters/ColorWarrning", kTooDeep); }, "", kTooDeepSays},
        Case{"BalanceCurveTooDeep", [](const std::string& json) { BalanceLoader::Parse(json); },
             [] {
                 return ShippedWith("balance.json", "/gameParameters/Balance/playerPropertySets/0/BalanceCurve/0",
                                    kTooDeep);
             },
             "", kTooDeepSays},
        Case{"SoundsTooDeep", [](const std::string& json) { SoundsStorage::Parse(json); }, [] { return kTooDeep; }, "",
             kTooDeepSays},
        Case{"EnemiesTooDeep", [](const std::string& json) { EnemiesStorage::Parse(json); }, [] { return kTooDeep; },
             "", kTooDeepSays},
        Case{"LocationColourTooDeep", [](const std::string& json) { LocationsStorage::Parse(json); },
             [] { return ShippedWith("locations.json", "/locations/2/groundColor", kTooDeep); }, "", kTooDeepSays},
        // Within the cap, a list where a number belongs is named by its kind.
        Case{"ColourChannelIsAList", [](const std::string& json) { BalanceLoader::Parse(json); },
             [] { return ShippedWith("balance.json", "/gameParameters/ColorWarrning/0", Nested(200)); },
             "gameParameters.ColorWarrning", "channel 0 is a list, expected a number 0..1"},
        Case{"CurveValueIsAnObject", [](const std::string& json) { BalanceLoader::Parse(json); },
             [] {
                 // Replaces the value at index 1 of the curve's key 1. The expected entry stops at
                 // the key, PriceCurve[1], and the problem text says which part of it is wrong.
                 return ShippedWith("balance.json", "/gameParameters/Balance/playerPropertySets/0/PriceCurve/1/1",
                                    R"({"a":{"b":[1,2,3]}})");
             },
             "gameParameters.Balance.playerPropertySets[0].PriceCurve[1]", "value is an object, expected a number"},
        Case{"ColourChannelIsALongText", [](const std::string& json) { HubLayoutLoader::Parse(json); },
             [] { return ShippedWith("hub.json", "/ground/color/2", '"' + std::string(5000, 'x') + '"'); },
             "ground.color", "channel 2 is the text \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
