// The disk store's own promises: where the file goes, which files it refuses to touch, what it
// says when it cannot open, and how it behaves while another program holds the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/store/FaultyDisk.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/store/TempDir.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The struct starts zeroed, so a failed stat reports mode 0, which matches none of the modes
// expected here.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type and the setuid, setgid and sticky bits, leaving a number that
    // compares directly with values such as 0700.
    return info.st_mode & 0777u;
}

// Reads through a connection of its own, so it sees what another program would see and not what
// the store holds in memory. A failed open, a bad statement or an empty result all give "", which
// fails a comparison with the expected text.
std::string QueryText(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        // The text belongs to the statement and dies with it, so it is copied into the string
        // before sqlite3_finalize.
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one. Finalizing a null statement does nothing, so the failure path can share this line.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Returns void because the ASSERT macros need it; a failed one leaves this helper, not the calling
// test. The connection is closed before returning, so a caller can take the file's bytes as its
// final state.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqlitePrefsStore, OpenMakesMissingFoldersPrivateAndUsesWal) {
    TempDir tmp;
    // mkdtemp creates the folder with mode 0700, the same mode Open gives to new ones. Setting
    // 0755 first makes the two cases distinguishable in the check below.
    fs::permissions(tmp.path(), fs::perms(0755));
    const fs::path dataDir = tmp.path() / "share" / "games" / "hunt";
    std::string error;
    auto store = SqlitePrefsStore::Open(dataDir, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->path(), dataDir / "prefs.sqlite");
    EXPECT_EQ(ModeOf(tmp.path() / "share"), 0700u);
    EXPECT_EQ(ModeOf(tmp.path() / "share" / "games"), 0700u);
    EXPECT_EQ(ModeOf(dataDir), 0700u);
    EXPECT_EQ(ModeOf(tmp.path()), 0755u) << "a folder that already existed keeps its mode";

    store->SetString("A", "1");
    ASSERT_TRUE(store->Save()) << store->lastError();
    // WAL mode is recorded in the database file, so a new connection reports it too. The store is
    // still open here, which also shows that a saved value is visible to others before the store
    // closes.
    EXPECT_EQ(QueryText(store->path(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText(store->path(), "SELECT value FROM prefs WHERE key = 'A'"), "1");
}

TEST(SqlitePrefsStore, EmptyFolderNameAsksForADataDir) {
    std::string error;
    EXPECT_FALSE(SqlitePrefsStore::Open("", &error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

// Files that are not ours: Open refuses them, says why, and leaves every byte as it was.
TEST(SqlitePrefsStore, RefusesFilesThatAreNotOursAndLeavesThemUntouched) {
    // The makers capture nothing, so plain function pointers can hold them. The expected problem
    // is a fragment of the message, not all of it.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* expectedProblem;
    };
    // The cases reach further into the file one by one: no header, 13 bytes of a header, a full
    // header with nonsense behind it, then two valid databases with the wrong tables. The damaged
    // one passes the length 16 explicitly, because the header's closing zero byte would otherwise
    // end the string early.
    const Case cases[] = {
        {"text file", [](const fs::path& f) { WriteFileBytes(f, "dear diary,\ntoday I\n"); },
         "is not an SQLite database"},
        {"binary file",
         [](const fs::path& f) {
             std::string bytes;
             // 37 is odd, so the pattern runs through all 256 byte values, zero included, before
             // it repeats: 0, 37, 74 and so on, with i = 7 giving 259 % 256 = 3.
             for (int i = 0; i < 5000; ++i) {
                 bytes.push_back(static_cast<char>(i * 37 % 256));
             }
             WriteFileBytes(f, bytes);
         },
         "is not an SQLite database"},
        {"cut-off header", [](const fs::path& f) { WriteFileBytes(f, "SQLite format"); }, "is not an SQLite database"},
        {"damaged database",
         [](const fs::path& f) { WriteFileBytes(f, std::string("SQLite format 3\0", 16) + std::string(8192, '\xab')); },
         "file is not a database; it was left untouched"},
        {"another program's database",
         [](const fs::path& f) {
             MakeDatabase(f,
                          "CREATE TABLE scores(name TEXT, points INTEGER);"
                          "INSERT INTO scores VALUES('ann', 3);");
         },
         "database of another program (it has a table 'scores')"},
        {"prefs table of another layout",
         [](const fs::path& f) {
             // The table has the name the store uses, so a check of the name alone would accept
             // this file; the columns have to be compared too.
             MakeDatabase(f,
                          "CREATE TABLE prefs(id INTEGER, data BLOB);"
                          "INSERT INTO prefs VALUES(1, x'00ff');");
         },
         "its prefs table has other columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path file = tmp.path() / "prefs.sqlite";
        c.make(file);
        // Taken after the maker has closed the file and before Open sees it, so a difference later
        // can come from Open alone.
        const std::string before = ReadFileBytes(file);

        std::string error;
        EXPECT_FALSE(SqlitePrefsStore::Open(tmp.path(), &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expectedProblem), std::string::npos) << error;
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both contents, up to thousands
        // of binary bytes, on a failure.
        EXPECT_TRUE(ReadFileBytes(file) == before) << "the file was changed";
        // SQLite keeps its WAL and rollback journal in files beside the database. Comparing the
        // main file would not reveal one left behind, so the folder is checked as well.
        EXPECT_FALSE(fs::exists(tmp.path() / "prefs.sqlite-wal"));
        EXPECT_FALSE(fs::exists(tmp.path() / "prefs.sqlite-journal"));
    }
}

TEST(SqlitePrefsStore, RefusesAFolderThatIsAFileAndAFileThatIsAFolder) {
    TempDir tmp;
    WriteFileBytes(tmp.path() / "notes", "keep me");
    std::string error;
    EXPECT_FALSE(SqlitePrefsStore::Open(tmp.path() / "notes" / "hunt", &error));
    // The message has to name the part of the path that is in the way, "notes", and not the full
    // folder that was asked for. The fragment begins inside the quoted path and includes its
    // closing quote.
    EXPECT_NE(error.find((tmp.path() / "notes").string() + "' as a folder: it is a file"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(tmp.path() / "notes"), "keep me");

    fs::create_directory(tmp.path() / "prefs.sqlite");
    EXPECT_FALSE(SqlitePrefsStore::Open(tmp.path(), &error));
    EXPECT_NE(error.find("it is not a regular file"), std::string::npos) << error;
}

// A failed --data-dir leaves no trace: the folders Open made on the way go again, the ones that
// were there stay.
TEST(SqlitePrefsStore, AFailedOpenTakesBackTheFoldersItMade) {
    struct Case {
        const char* name;
        // A function of the temporary folder, because each case gets a new one and its path is not
        // known when the table is built.
        std::function<fs::path(const fs::path& tmp)> dataDir;
        bool diskFull;
        const char* errorSays;
    };
    // Each path makes Open create "made" before it fails. The 300-character name is refused after
    // "made/also" exists, "made/.." can be resolved once "made" is there, and the full disk
    // strikes when both folders and possibly a started database have to be cleared away.
    const Case cases[] = {
        {"a name too long for the file system",
         [](const fs::path& tmp) { return tmp / "made" / "also" / std::string(300, 'x'); }, false,
         "File name too long"},
        {"a file in the way, reached through a folder just made",
         [](const fs::path& tmp) { return tmp / "made" / ".." / "notes" / "hunt"; }, false, "it is a file"},
        {"a full disk once the database was started", [](const fs::path& tmp) { return tmp / "made" / "hunt"; }, true,
         "full"},
    };
    test::FaultyDisk::Reset faults;
    for (const Case& c : cases) {
        TempDir tmp;
        WriteFileBytes(tmp.path() / "notes", "keep me");
        fs::create_directory(tmp.path() / "existing");
        // Switched on after the set-up has written its own files and off again right after Open,
        // so the failure hits nothing but the call under test.
        test::FaultyDisk::FailWrites(c.diskFull);
        std::string error;
        EXPECT_FALSE(SqlitePrefsStore::Open(c.dataDir(tmp.path()), &error)) << c.name;
        test::FaultyDisk::FailWrites(false);
        EXPECT_NE(error.find(c.errorSays), std::string::npos) << c.name << ": " << error;
        // "made" is the topmost new folder, so its absence proves that everything below it is gone
        // too.
        EXPECT_FALSE(fs::exists(tmp.path() / "made")) << c.name;
        EXPECT_EQ(ReadFileBytes(tmp.path() / "notes"), "keep me") << c.name;
    }
    // Folders that were there before are not Open's to remove, even empty ones.
    TempDir tmp;
    fs::create_directory(tmp.path() / "existing");
    test::FaultyDisk::FailWrites(true);
    std::string error;
    EXPECT_FALSE(SqlitePrefsStore::Open(tmp.path() / "existing", &error));
    test::FaultyDisk::FailWrites(false);
    EXPECT_TRUE(fs::is_directory(tmp.path() / "existing"));
}

// SQLite reads a zero-length file as an empty database, so there is nothing foreign to protect,
// unlike the 13-byte header refused above. The save shows that the store can really write to it.
TEST(SqlitePrefsStore, AnEmptyFileIsTakenAsANewDatabase) {
    TempDir tmp;
    WriteFileBytes(tmp.path() / "prefs.sqlite", "");
    std::string error;
    auto store = SqlitePrefsStore::Open(tmp.path(), &error);
    ASSERT_TRUE(store) << error;
    store->SetString("A", "1");
    EXPECT_TRUE(store->Save()) << store->lastError();
}

// Opens the store in a child process without root rights (root ignores file permissions) and
// returns "OK" or the error; nullopt when the child could not give up root.
std::optional<std::string> OpenAsUnprivileged(const fs::path& dataDir) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    // The rights are dropped in a child because a process that gives up root cannot take it back,
    // and the tests that follow would lose it too. The result travels through the pipe, since a
    // failed expectation in the child would not reach the parent's test run.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string result;
        // The group goes first: once setuid has given up root, setgid would no longer be
        // permitted. A process that is not root skips both calls and opens the store as it is.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            // A single control byte marks "could not drop root", distinct from "OK" and from a
            // readable error; the parent turns it into nullopt.
            result = "\x01";
        } else {
            std::string error;
            // The opened store is a temporary that is destroyed at the end of this statement, so
            // its connection is closed before the child reports.
            result = SqlitePrefsStore::Open(dataDir, &error) ? "OK" : error;
        }
        [[maybe_unused]] const ssize_t written = ::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    // Reads until end of file, which arrives once every write end is closed. That is why the
    // parent closed its own copy first; with it open, this loop would wait forever.
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    // Collects the child so no zombie remains. It comes after the reading, so a child blocked on a
    // full pipe cannot leave both sides waiting.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (result == "\x01") {
        return std::nullopt;
    }
    return result;
}

TEST(SqlitePrefsStore, ReadOnlyPlacesGiveAnErrorNamingThePath) {
    TempDir tmp;
    // With the 0700 of mkdtemp the unprivileged child could not even enter the folder, and each
    // case would fail for that reason instead of its own.
    fs::permissions(tmp.path(), fs::perms(0755));
    // The mode is set by a separate chmod because the umask would otherwise take bits away from a
    // newly created folder.
    auto makeFolder = [&](const char* name, unsigned mode) {
        const fs::path dir = tmp.path() / name;
        fs::create_directory(dir);
        ::chmod(dir.c_str(), mode);
        return dir;
    };
    // The file mode is changed after the store is closed, so the store is written with full rights
    // and locked afterwards.
    auto makeSavedStore = [&](const fs::path& dir, unsigned fileMode) {
        std::string error;
        auto store = SqlitePrefsStore::Open(dir, &error);
        ASSERT_TRUE(store) << error;
        store->SetString("Record", "precious");
        ASSERT_TRUE(store->Save());
        store.reset();  // the last connection folds the WAL back into the file
        ::chmod((dir / "prefs.sqlite").c_str(), fileMode);
    };

    struct Case {
        const char* name;
        fs::path dataDir;
        // The path the error must blame: the folder where the folder is the obstacle, the database
        // file where the file is.
        fs::path namedPath;
        const char* expectedProblem;
    };
    const fs::path lockedParent = makeFolder("lockedParent", 0555);
    const fs::path lockedEmpty = makeFolder("lockedEmpty", 0555);
    // Starts writable because the saved store has to be created inside, and is locked afterwards.
    // Its file stays at 0666, so the folder alone is the obstacle; the readOnlyFile case below is
    // the reverse.
    const fs::path lockedWithFile = makeFolder("lockedWithFile", 0777);
    makeSavedStore(lockedWithFile, 0666);
    ::chmod(lockedWithFile.c_str(), 0555);
    const fs::path readOnlyFile = makeFolder("readOnlyFile", 0777);
    makeSavedStore(readOnlyFile, 0444);

    const Case cases[] = {
        {"folder cannot be made", lockedParent / "hunt", lockedParent / "hunt", "Permission denied"},
        {"read-only folder", lockedEmpty, lockedEmpty, "Permission denied"},
        {"read-only folder with a saved file", lockedWithFile, lockedWithFile, "Permission denied"},
        {"read-only file", readOnlyFile, readOnlyFile / "prefs.sqlite", "the file is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.dataDir / "prefs.sqlite";
        // The first two cases have no file, which gives "" here and skips the comparison at the
        // end of the loop.
        const std::string before = fs::exists(file) ? ReadFileBytes(file) : "";
        const auto result = OpenAsUnprivileged(c.dataDir);
        if (!result) {
            GTEST_SKIP() << "cannot drop root rights here";
        }
        EXPECT_NE(*result, "OK");
        // The opening quote is part of the search and a closing one is not, so a message naming a
        // file inside the folder also matches.
        EXPECT_NE(result->find("'" + c.namedPath.string()), std::string::npos) << *result;
        EXPECT_NE(result->find(c.expectedProblem), std::string::npos) << *result;
        if (!before.empty()) {
            EXPECT_TRUE(ReadFileBytes(file) == before);
        }
    }
}

TEST(SqlitePrefsStore, BusySaveFailsWithAClearErrorThenWaitsForARelease) {
    TempDir tmp;
    std::string error;
    auto store = SqlitePrefsStore::Open(tmp.path(), &error);
    ASSERT_TRUE(store) << error;

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing any data. WAL lets readers
    // continue but allows one writer at a time, so the save has to wait or fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetString("Record", "v1");
    store->SetBusyTimeout(std::chrono::milliseconds(10));
    // The failed save must not lose the change: "Record" is not set again, yet the second Save has
    // to write v1.
    ASSERT_FALSE(store->Save());
    EXPECT_NE(store->lastError().find(store->path().string()), std::string::npos);
    EXPECT_NE(store->lastError().find("another program"), std::string::npos) << store->lastError();

    // The other program finishes well within the wait: the save goes through.
    store->SetBusyTimeout(SqlitePrefsStore::DefaultBusyTimeout);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    // Save blocks this thread while the other one commits after 100 ms. The result is kept in a
    // variable so that the thread is joined and the connection closed before it is checked.
    const bool saved = store->Save();
    release.join();
    sqlite3_close(other);
    EXPECT_TRUE(saved) << store->lastError();
    EXPECT_EQ(QueryText(store->path(), "SELECT value FROM prefs WHERE key = 'Record'"), "v1");
}

// Changes one environment variable for a scope and puts the earlier state back at its end; a null
// value unsets it. The environment belongs to the whole process, so other threads see the change
// too. Copying is disabled because each copy would restore the variable.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, since the pointer from getenv may become invalid at the next
        // setenv or unsetenv.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to "": the destructor
    // unsets it in the first case and restores "" in the second.
    std::optional<std::string> old_;
};

TEST(SqlitePrefsStore, DefaultDataDirFollowsXdgAndFallsBackToHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    // An absolute path is used and gets "/hunt" appended. A relative, empty or unset value is
    // ignored, and the folder is built from HOME instead.
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/hunt"},
        {"relative/xdg", "/home/ann/.local/share/hunt"},
        {"", "/home/ann/.local/share/hunt"},
        {nullptr, "/home/ann/.local/share/hunt"},
    };
    const ScopedEnv home("HOME", "/home/ann");
    for (const Case& c : cases) {
        // Lives for one pass, so each case starts from the original variable, while HOME stays
        // fixed around the loop.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(SqlitePrefsStore::DefaultDataDir(), fs::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace hunt
