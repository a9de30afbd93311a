// A content file that is not a file stops loading with its name and what it is, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/frame/ContentLoader.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

struct Case {
    // Names the test and also its folder, so each case works in a directory of its own.
    const char* name;
    std::function<void(const fs::path& file)> make;  // puts something at the file's path
    const char* problemSays;
};

// googletest calls this to print a parameter; it would otherwise show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ContentFile : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart.
        dir = fs::temp_directory_path() / ("hunt-content-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, so a failed removal does
        // not fail the test.
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_P(ContentFile, StopsWithTheFileAndWhatIsWrong) {
    GetParam().make(dir / "hub.json");
    std::string label;
    try {
        // Has to refuse by the kind of file before reading: opening a pipe with no writer would
        // block, and /dev/zero never comes to an end.
        ContentLoader::ReadFile(dir, "hub.json", label);
        FAIL() << "read without an error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (dir / "hub.json").string());
        EXPECT_EQ(error.entry(), "");
        EXPECT_NE(error.problem().find(GetParam().problemSays), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentFile,
    ::testing::Values(Case{"Folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a directory"},
                      Case{"NamedPipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "named pipe"},
                      Case{"LinkToAnEndlessDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                           "device"},
                      Case{"TooBig",
                           [](const fs::path& f) {
                               // The file must exist before resize_file can grow it. One byte over
                               // the limit makes 16777217, without writing that much data here.
                               std::ofstream(f).close();
                               fs::resize_file(f, ContentLoader::kMaxFileBytes + 1);
                           },
                           "more than the 16777216 allowed"},
                      Case{"Missing", [](const fs::path&) {}, "is the content folder right?"}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
