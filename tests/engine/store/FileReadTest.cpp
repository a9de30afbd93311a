// Reading a file from outside: whatever the path points at, the read ends, with bounded memory and
// a reason the user can act on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/FileRead.h"
#include "engine/store/TempDir.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

// Small enough to test both sides of the limit cheaply. The expected messages below spell out 4096
// and 4097, so they change together with it.
constexpr std::size_t kLimit = 4096;

// Sets the size without writing content: the file is created empty because resize_file needs an
// existing one, and the added bytes read as zeros.
void Sparse(const fs::path& path, std::size_t size) {
    test::WriteFileBytes(path, "");
    fs::resize_file(path, size);
}

// One path to read and the outcome expected for it. The refusal fields are ignored for a
// successful read, and the text and size for a refusal.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Gets the test's temporary folder, prepares what the case needs there and returns the path to
    // read; cases using system paths ignore it.
    std::function<fs::path(const fs::path& dir)> make;
    FileReadProblem problem;
    const char* whySays;  // for a refusal
    const char* text;     // for a read, with its size below
    std::size_t size;
};

// GoogleTest finds this by its name and argument type; without it a failure would print the struct
// as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FileRead : public ::testing::TestWithParam<Case> {};

TEST_P(FileRead, ReadsOnlyARegularFileWithinTheLimit) {
    const Case& c = GetParam();
    test::TempDir dir;
    FileReadLimits limits;
    limits.maxBytes = kLimit;
    const FileReadResult read = ReadWholeFile(c.make(dir.path()), limits);
    EXPECT_EQ(read.problem, c.problem) << read.why;
    if (c.problem == FileReadProblem::None) {
        EXPECT_EQ(read.text.size(), c.size);
        // Compares only the beginning, since text is a C string and ends at its first NUL. An
        // empty text matches anything, which leaves the size check to decide.
        EXPECT_EQ(read.text.substr(0, std::string(c.text).size()), c.text);
        EXPECT_TRUE(read.why.empty());
    } else {
        EXPECT_NE(read.why.find(c.whySays), std::string::npos) << read.why;
        // A refusal hands back no partial content, even when it came after reading had begun.
        EXPECT_TRUE(read.text.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, FileRead,
    ::testing::Values(Case{"BytesAsTheyAre",
                           [](const fs::path& d) {
                               // The explicit length 5 keeps the NUL and what follows it; without
                               // it the string would end after "a". The CR LF pair must come back
                               // unchanged.
                               test::WriteFileBytes(d / "f", std::string("a\0b\r\n", 5));
                               return d / "f";
                           },
                           FileReadProblem::None, "", "a", 5},
                      Case{"Empty",
                           [](const fs::path& d) {
                               // An empty file is a successful read, not a problem.
                               test::WriteFileBytes(d / "f", "");
                               return d / "f";
                           },
                           FileReadProblem::None, "", "", 0},
                      Case{"ExactlyTheLimit",
                           [](const fs::path& d) {
                               // The limit is inclusive: 4096 bytes pass, 4097 in the next case do
                               // not.
                               Sparse(d / "f", kLimit);
                               return d / "f";
                           },
                           FileReadProblem::None, "", "", kLimit},
                      Case{"OneByteOverTheLimit",
                           [](const fs::path& d) {
                               Sparse(d / "f", kLimit + 1);
                               return d / "f";
                           },
                           FileReadProblem::TooBig, "4097 bytes, more than the 4096 allowed", "", 0},
                      // procfs gives size 0 and then more bytes than that: the limit holds while reading.
                      Case{"SizeThatLies", [](const fs::path&) { return fs::path("/proc/self/maps"); },
                           FileReadProblem::TooBig, "grew past the 4096 bytes", "", 0},
                      Case{"Missing", [](const fs::path& d) { return d / "nothing"; }, FileReadProblem::Missing,
                           "No such file", "", 0},
                      Case{"Folder", [](const fs::path& d) { return d; }, FileReadProblem::NotAFile,
                           "it is a directory", "", 0},
                      // Would block forever waiting for a writer if it were opened for reading.
                      Case{"NamedPipe",
                           [](const fs::path& d) {
                               ::mkfifo((d / "pipe").c_str(), 0600);
                               return d / "pipe";
                           },
                           FileReadProblem::NotAFile, "named pipe", "", 0},
                      // Endless: would fill memory.
                      Case{"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); },
                           FileReadProblem::NotAFile, "device", "", 0},
                      Case{"LinkToADevice",
                           [](const fs::path& d) {
                               // The link is judged by what it points at, so its harmless file
                               // name does not help.
                               fs::create_symlink("/dev/zero", d / "record.json");
                               return d / "record.json";
                           },
                           FileReadProblem::NotAFile, "device", "", 0}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(FileReadStop, AStopRequestEndsTheRead) {
    test::TempDir dir;
    // Must be longer than one chunk, so that the reader asks again before it is done.
    test::WriteFileBytes(dir.path() / "f", std::string(200000, 'x'));
    int asked = 0;
    FileReadLimits limits;
    // The first question gives 1 > 1, false, and the second 2 > 1, true.
    limits.stopRequested = [&] { return ++asked > 1; };  // stop after the first chunk
    const FileReadResult read = ReadWholeFile(dir.path() / "f", limits);
    EXPECT_EQ(read.problem, FileReadProblem::Stopped);
    EXPECT_NE(read.why.find("stopped"), std::string::npos) << read.why;
    EXPECT_TRUE(read.text.empty());
}

}  // namespace
}  // namespace hunt
