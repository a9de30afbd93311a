// A session refuses broken content with the file, the entry and the problem, whether it loads on
// the caller's thread or in the background; with several files broken it names the first one the
// content is read in (the locations build beside the rest, yet come last).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/Json.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/ContentLoader.h"
#include "game/scene/GameSession.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content to break.
class BrokenCopy {
public:
    // The process id in the name keeps test processes running at once out of each other's copy.
    // Whatever an earlier process with the same id left behind is removed first, because a
    // recursive copy onto existing files throws.
    BrokenCopy() : dir_(fs::temp_directory_path() / ("hunt-broken-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::copy(GameSession::DefaultContentDirectory(), dir_, fs::copy_options::recursive);
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    ~BrokenCopy() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // `pointer` is a JSON pointer and counts from zero: "/stations/1/kind" is the second station's
    // kind, which the errors write as stations[1].kind. The file is parsed into memory before it
    // is reopened for writing, since opening it for output empties it. The output stream is a
    // temporary, so the text is written and closed before a session reads it.
    void Set(const char* file, const char* pointer, OrderedJson value) const {
        std::ifstream in(dir_ / file);
        OrderedJson root = OrderedJson::parse(in);
        root[OrderedJson::json_pointer(pointer)] = std::move(value);
        std::ofstream(dir_ / file) << root.dump(1);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// `file` and `problemSays` need only occur in the error's text, while `entry` must match exactly.
struct Case {
    const char* name;
    bool brokenHub;
    bool brokenLocations;
    const char* file;
    const char* entry;
    const char* problemSays;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using Load = std::function<std::unique_ptr<GameSession>(const fs::path&, PrefsStore&)>;

class BrokenSession : public ::testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(BrokenSession, IsRefusedNamingTheFirstBrokenFile) {
    const auto& [c, inBackground] = GetParam();
    const BrokenCopy content;
    if (c.brokenHub) content.Set("hub.json", "/stations/1/kind", "Castle");
    if (c.brokenLocations) content.Set("locations.json", "/locations/1/groundSize", OrderedJson::array({5, 5}));
    MemoryPrefsStore store;
    try {
        if (inBackground) {
            // An exception thrown while loading is kept in the future; get() waits for the load
            // and rethrows it here, so one catch serves both ways.
            GameSession::LoadInBackground(content.dir(), store).get();
        } else {
            GameSession session(content.dir(), store);
        }
        FAIL() << "the broken content loaded";
    } catch (const ContentError& error) {
        EXPECT_NE(error.file().find(c.file), std::string::npos) << error.what();
        EXPECT_EQ(error.entry(), c.entry) << error.what();
        EXPECT_NE(error.problem().find(c.problemSays), std::string::npos) << error.what();
    }
}

// Three cases times two ways of loading give six tests. "Both" breaks two files and still expects
// hub.json.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenSession,
    ::testing::Combine(::testing::Values(Case{"Hub", true, false, "hub.json", "stations[1].kind", "Castle"},
                                         Case{"Locations", false, true, "locations.json", "locations[1].groundSize",
                                              "out of range"},
                                         Case{"Both", true, true, "hub.json", "stations[1].kind", "Castle"}),
                       ::testing::Bool()),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "InTheBackground" : "Here");
    });

}  // namespace
}  // namespace hunt
