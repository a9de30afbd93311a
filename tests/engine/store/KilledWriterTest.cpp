// A store file that a killed process leaves readable: a child saves a large record over and over
// and is killed with SIGKILL at a random moment; the file must then hold one whole record, the
// newest one the child saw saved or the one it was saving, never a mix.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/store/Json.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/store/TempDir.h"

namespace hunt {
namespace {

namespace fs = std::filesystem;

uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// Sizes differ between versions so a record cut short or spliced from two saves cannot pass.
std::string MakeRecord(int version) {
    std::string payload(150000 + static_cast<size_t>(version % 13) * 3001, ' ');
    uint32_t state = static_cast<uint32_t>(version) * 2654435761u + 1u;
    for (char& c : payload) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>('a' + (state >> 24) % 26);
    }
    OrderedJson record;
    record["Version"] = version;
    record["Payload"] = payload;
    record["Checksum"] = Fnv1a(payload);
    return ToCompactJson(record);
}

/// The version of a whole, consistent record, or -1 (with the reason in *problem).
int CheckRecord(const std::string& text, std::string* problem) {
    const auto record = ParseJson(text, problem);
    if (!record) {
        return -1;
    }
    int version = -1;
    std::string payload;
    std::vector<std::string> warnings;
    ReadField(*record, "Version", version, &warnings);
    ReadField(*record, "Payload", payload, &warnings);
    const auto stored = record->find("Checksum");
    if (!warnings.empty() || stored == record->end() || !stored->is_number_unsigned()) {
        *problem = "record lacks fields";
        return -1;
    }
    if (stored->get<uint64_t>() != Fnv1a(payload) || text != MakeRecord(version)) {
        *problem = "record does not match its checksum";
        return -1;
    }
    return version;
}

[[noreturn]] void RunWriter(const fs::path& dir, int firstVersion, int reportFd) {
    std::string error;
    auto store = SqlitePrefsStore::Open(dir, &error);
    if (!store) {
        const int32_t failed = -1;
        [[maybe_unused]] const ssize_t written = ::write(reportFd, &failed, sizeof failed);
        ::_exit(1);
    }
    // Never outlive a test that died without killing us.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int32_t version = firstVersion; std::chrono::steady_clock::now() < deadline; ++version) {
        store->SetString("Record", MakeRecord(version));
        store->SetInt("Version", version);
        if (store->Save()) {
            // Non-blocking: a full pipe only makes the parent's lower bound older.
            [[maybe_unused]] const ssize_t written = ::write(reportFd, &version, sizeof version);
        }
    }
    ::_exit(0);
}

TEST(SqlitePrefsStoreKilled, EveryKillLeavesOneWholeRecord) {
    test::TempDir tmp;
    std::mt19937 random(20240611u);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
            RunWriter(tmp.path(), round * 1000000, fds[1]);
        }
        ::close(fds[1]);

        int32_t lastSaved = -1;
        const bool started = ::read(fds[0], &lastSaved, sizeof lastSaved) == sizeof lastSaved;
        // Land the kill anywhere in the next few saves: mid-write, mid-commit, mid-checkpoint.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (int32_t v; ::read(fds[0], &v, sizeof v) == sizeof v;) {
            lastSaved = v;
        }
        ::close(fds[0]);
        ASSERT_TRUE(started && lastSaved >= 0) << "the writer could not save at all";

        std::string error;
        auto store = SqlitePrefsStore::Open(tmp.path(), &error);
        ASSERT_TRUE(store) << error;
        std::string problem;
        const int version = CheckRecord(store->GetString("Record"), &problem);
        ASSERT_GE(version, 0) << problem;
        EXPECT_GE(version, lastSaved) << "a save that had finished was lost";
        EXPECT_LE(version, lastSaved + 1);
        EXPECT_EQ(store->GetInt("Version", -1), version) << "two keys of one save disagree";
    }

    std::string error;
    auto store = SqlitePrefsStore::Open(tmp.path(), &error);
    ASSERT_TRUE(store) << error;
    store->SetString("After", "still writable");
    EXPECT_TRUE(store->Save()) << store->lastError();
    store.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

}  // namespace
}  // namespace hunt
