// `hunt save import FILE` with FILE anything but a record file: it ends at once with the reason
// and the stored record as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/SaveTools.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

// The store key the record sits under. The test seeds it, so an import that went through would
// overwrite it and show up in the final comparison.
constexpr const char* kKey = "_playerSave_template";

// One refused input. The make function runs inside the test body, not when the cases are
// registered, so its side effects (a pipe on disk, a quit request) come after SetUp has created
// the folder and reset Application.
struct Case {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
    const char* errSays;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ImportFile : public test::PlayerRecordFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Application is reset before and after each case because the quit request is static state:
    // left set by one case, it would stop the imports of the next.
    void SetUp() override {
        test::PlayerRecordFixture::SetUp();
        Application::Reset();
        // The process id and the case name keep the folders apart when cases run in parallel
        // processes.
        folder = fs::temp_directory_path() / ("hunt-import-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot hide the
        // test's own result.
        fs::remove_all(folder, ignored);
        Application::Reset();
        test::PlayerRecordFixture::TearDown();
    }
    fs::path folder;
};

/// A well-formed record, to show it is the file's kind (or the stop) that is refused.
fs::path GoodRecord(const fs::path& folder) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(folder / "record.json") << PlayerDataJson::ToText(PlayerData());
    return folder / "record.json";
}

TEST_P(ImportFile, IsRefusedAndTheStoreIsUnchanged) {
    const MemoryPrefsStore::Data before{{kKey, R"({"rateTries":2})"}};
    MemoryPrefsStore store(before);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(SaveTools::Import(store, GetParam().make(folder), out, err), 1);
    EXPECT_NE(err.str().find(GetParam().errSays), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("unchanged"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(store.hasPendingChanges());
    // Comparing the data alone would miss a save that wrote the same record back; the count of
    // saves catches it.
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(store.savedData(), before);
}

// Several of these inputs would hang an import that simply read the file, rather than make it
// fail: /dev/zero, for one, never reaches an end.
INSTANTIATE_TEST_SUITE_P(SaveTools, ImportFile,
                         ::testing::Values(Case{"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); },
                                                "device"},
                                           Case{"NamedPipe",
                                                [](const fs::path& f) {
                                                    ::mkfifo((f / "pipe").c_str(), 0600);
                                                    // Nothing opens the write end, so a plain blocking
                                                    // open for reading would wait forever here.
                                                    return f / "pipe";
                                                },
                                                "named pipe"},
                                           Case{"TooBig",
                                                [](const fs::path& f) {
                                                    // Closing at once leaves an empty file, since
                                                    // resize_file needs one that exists.
                                                    std::ofstream(f / "huge.json").close();
                                                    // One byte over the limit is the smallest size that
                                                    // must be refused. The expected message spells the
                                                    // limit out as 16777216, so changing kMaxImportBytes
                                                    // means changing that text too.
                                                    fs::resize_file(f / "huge.json", SaveTools::kMaxImportBytes + 1);
                                                    return f / "huge.json";
                                                },
                                                "more than the 16777216 allowed"},
                                           Case{"Folder", [](const fs::path& f) { return f; }, "folder"},
                                           Case{"NestedTooDeep",
                                                [](const fs::path& f) {
                                                    // The brackets balance, so this is well-formed JSON,
                                                    // and at 120000 bytes it is far below the size
                                                    // limit. That leaves only the depth, 60000 against
                                                    // 256, as the reason to refuse it.
                                                    std::ofstream(f / "deep.json")
                                                        << std::string(60000, '[') << std::string(60000, ']');
                                                    return f / "deep.json";
                                                },
                                                "nested more than 256 deep"},
                                           // SIGTERM or Ctrl+C during the import.
                                           Case{"QuitRequested",
                                                [](const fs::path& f) {
                                                    Application::RequestQuit();
                                                    return GoodRecord(f);
                                                },
                                                "stopped"}),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
