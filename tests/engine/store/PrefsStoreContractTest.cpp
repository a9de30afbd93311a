// What every PrefsStore promises, checked on the memory store and on the SQLite file alike.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/FaultyDisk.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/store/TempDir.h"

namespace hunt {
namespace {

// Each backend can "restart": drop the store and open what a new process would find.
class MemoryBackend {
public:
    PrefsStore& Store() { return *store_; }
    // Only the saved map crosses over: pending changes and the failSaves and failReads switches
    // stay behind with the old store, as they would with a dead process.
    void Reopen() {
        // Taken by value, because the next line destroys the store that owns the data.
        auto saved = store_->savedData();
        store_ = std::make_unique<MemoryPrefsStore>(std::move(saved));
    }
    void BlockSaves(bool blocked) { store_->failSaves = blocked; }
    void BreakReads(bool broken) { store_->failReads = broken; }

private:
    std::unique_ptr<MemoryPrefsStore> store_ = std::make_unique<MemoryPrefsStore>();
};

// Runs the contract against a real SQLite file in a temporary directory. blocker_ is a second
// connection to the same file: while it is set it holds the write lock, and null means this class
// holds no lock.
class SqliteBackend {
public:
    SqliteBackend() { Reopen(); }
    // Runs before the members are destroyed, so a test that stops early with saves still blocked
    // gives up the lock and closes blocker_, which a raw pointer would not do by itself.
    ~SqliteBackend() { BlockSaves(false); }
    // Reads that fail inside SQLite, as an EIO from the disk does.
    void BreakReads(bool broken) { test::FaultyDisk::FailReads(broken); }
    PrefsStore& Store() { return *store_; }
    void Reopen() {
        // Close the old store first. Assigning straight away would open the new connection while
        // the old one was still alive, which is not what a restarted process meets. Pending
        // changes go with the old store.
        store_.reset();
        std::string error;
        store_ = SqlitePrefsStore::Open(dir_.path(), &error);
        if (!store_) {
            // Stops the test here, since Store() would otherwise dereference a null pointer.
            throw std::runtime_error("cannot open test store: " + error);
        }
    }
    // Another connection holding the write lock is what blocks a real save.
    void BlockSaves(bool blocked) {
        if (blocked && !blocker_) {
            // Lets a blocked Save give up after about 20 ms instead of holding up the tests. The
            // short timeout stays on this store until Reopen replaces it.
            store_->SetBusyTimeout(std::chrono::milliseconds(20));
            sqlite3_open((dir_.path() / SqlitePrefsStore::FileName).c_str(), &blocker_);
            // IMMEDIATE takes the write lock now. A plain BEGIN locks nothing until its first
            // statement, so the store's save would still succeed.
            if (sqlite3_exec(blocker_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
                throw std::runtime_error("cannot take the write lock");
            }
        } else if (!blocked && blocker_) {
            sqlite3_exec(blocker_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(blocker_);
            blocker_ = nullptr;
        }
    }

private:
    test::FaultyDisk::Reset faults_;  // before the store, so the store opens through it
    // Members are destroyed in reverse order, so store_ goes before dir_ and the file is closed
    // while its directory object still exists.
    test::TempDir dir_;
    std::unique_ptr<SqlitePrefsStore> store_;
    sqlite3* blocker_ = nullptr;
};

// GoogleTest builds a new fixture, and so a new backend with an empty store, for each test.
// store() asks the backend every time because Reopen replaces the object, which leaves a reference
// taken earlier dangling.
template <typename Backend>
class PrefsStoreContract : public ::testing::Test {
protected:
    Backend backend;
    PrefsStore& store() { return backend.Store(); }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsStoreContract, Backends);

TYPED_TEST(PrefsStoreContract, PendingWritesAreReadBackButLostWithoutSave) {
    PrefsStore& s = this->store();
    EXPECT_FALSE(s.HasKey("Record"));
    EXPECT_EQ(s.GetString("Record", "fallback"), "fallback");
    EXPECT_FALSE(s.TryGetString("Record").has_value());

    s.SetString("Record", "v1");
    EXPECT_TRUE(s.HasKey("Record"));
    EXPECT_EQ(s.GetString("Record"), "v1");
    EXPECT_TRUE(s.hasPendingChanges());

    // s dangles from here on, so the checks go through store() again.
    this->backend.Reopen();
    EXPECT_FALSE(this->store().HasKey("Record"));
    EXPECT_FALSE(this->store().hasPendingChanges());
}

TYPED_TEST(PrefsStoreContract, SavedDataSurvivesReopenAndLaterChangesReplaceIt) {
    {
        PrefsStore& s = this->store();
        s.SetString("Record", "v1");
        s.SetString("Volume", "0.5");
        ASSERT_TRUE(s.Save()) << s.lastError();
        EXPECT_FALSE(s.hasPendingChanges());
    }
    this->backend.Reopen();
    {
        PrefsStore& s = this->store();
        EXPECT_EQ(s.GetString("Record"), "v1");
        EXPECT_EQ(s.GetString("Volume"), "0.5");
        s.SetString("Record", "v2");
        s.DeleteKey("Volume");
        // Unsaved changes hide the saved data for reads only.
        EXPECT_EQ(s.GetString("Record"), "v2");
        EXPECT_FALSE(s.HasKey("Volume"));
        ASSERT_TRUE(s.Save()) << s.lastError();
    }
    this->backend.Reopen();
    EXPECT_EQ(this->store().GetString("Record"), "v2");
    EXPECT_FALSE(this->store().HasKey("Volume"));
}

TYPED_TEST(PrefsStoreContract, DeleteThenSetAgainKeepsTheNewValue) {
    PrefsStore& s = this->store();
    s.SetString("A", "saved");
    ASSERT_TRUE(s.Save());
    s.DeleteKey("A");
    // The last change to a key wins: the pending delete of A must not be applied after this set,
    // or the reopened store would lack A.
    s.SetString("A", "again");
    s.SetString("Gone", "x");
    s.DeleteKey("Gone");  // set and deleted before any save: must not appear at all
    s.DeleteKey("NeverThere");
    ASSERT_TRUE(s.Save()) << s.lastError();
    this->backend.Reopen();
    EXPECT_EQ(this->store().GetString("A"), "again");
    EXPECT_FALSE(this->store().HasKey("Gone"));
    EXPECT_FALSE(this->store().HasKey("NeverThere"));
}

TYPED_TEST(PrefsStoreContract, DeleteAllWipesSavedKeysAndKeepsLaterSetsInTheSameSave) {
    PrefsStore& s = this->store();
    s.SetString("Old1", "a");
    s.SetString("Old2", "b");
    ASSERT_TRUE(s.Save());

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("Old1"));
    EXPECT_EQ(s.GetString("Old2", "none"), "none");
    s.SetString("New", "c");
    s.SetString("Old2", "reborn");
    s.DeleteKey("Old2");
    EXPECT_TRUE(s.hasPendingChanges());

    // Not saved yet: a restart still finds the old keys.
    this->backend.Reopen();
    EXPECT_EQ(this->store().GetString("Old1"), "a");

    // The first wipe was dropped by the reopen, so it is done again and saved this time. New is
    // set after the wipe and must survive it, while Old1 and Old2 go.
    this->store().DeleteAll();
    this->store().SetString("New", "c");
    ASSERT_TRUE(this->store().Save()) << this->store().lastError();
    this->backend.Reopen();
    EXPECT_FALSE(this->store().HasKey("Old1"));
    EXPECT_FALSE(this->store().HasKey("Old2"));
    EXPECT_EQ(this->store().GetString("New"), "c");
}

TYPED_TEST(PrefsStoreContract, FailedSaveKeepsPendingChangesForTheNextSave) {
    PrefsStore& s = this->store();
    s.SetString("Record", "old");
    ASSERT_TRUE(s.Save());

    s.SetString("Record", "new");
    // The wipe overrides the pending "new" as well, so what the failed save has to keep is a wipe
    // followed by Fresh, not just a list of set keys.
    s.DeleteAll();
    s.SetString("Fresh", "1");
    this->backend.BlockSaves(true);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.lastError().empty());
    EXPECT_TRUE(s.hasPendingChanges());
    EXPECT_EQ(s.GetString("Fresh"), "1");
    EXPECT_FALSE(s.HasKey("Record"));

    this->backend.BlockSaves(false);
    // Nothing is set again in between: the retry must write the wipe and Fresh from what was kept,
    // and clear the error left by the first attempt.
    ASSERT_TRUE(s.Save()) << s.lastError();
    EXPECT_TRUE(s.lastError().empty());
    this->backend.Reopen();
    EXPECT_EQ(this->store().GetString("Fresh"), "1");
    EXPECT_FALSE(this->store().HasKey("Record"));
}

TYPED_TEST(PrefsStoreContract, AFailedReadIsNeverTakenForAMissingKey) {
    // Big enough to live outside the first pages, as a real record does.
    const std::string record(80 * 1024, 'r');
    this->store().SetString("Record", record);
    this->store().SetString("Other", "1");
    ASSERT_TRUE(this->store().Save()) << this->store().lastError();
    // A new store has no pending copy of Record, so the read below has to go to the saved data.
    this->backend.Reopen();
    PrefsStore& s = this->store();

    this->backend.BreakReads(true);
    const PrefsRead read = s.Read("Record");
    EXPECT_TRUE(read.failed());
    EXPECT_FALSE(read.missing());
    EXPECT_NE(read.error.find("cannot read"), std::string::npos) << read.error;
    EXPECT_EQ(s.lastError(), read.error);
    // The shorthand readers cannot say more than "not there", but leave the reason behind.
    EXPECT_FALSE(s.HasKey("Other"));
    EXPECT_FALSE(s.lastError().empty());
    // A pending change is read without the saved data.
    s.SetString("Other", "2");
    EXPECT_TRUE(s.Read("Other").found());
    s.DeleteKey("Other");
    EXPECT_TRUE(s.Read("Other").missing());

    this->backend.BreakReads(false);
    const PrefsRead again = s.Read("Record");
    ASSERT_TRUE(again.found()) << again.error;
    EXPECT_TRUE(again.value == record);
    EXPECT_TRUE(s.Read("NeverThere").missing());
}

TYPED_TEST(PrefsStoreContract, SaveWithNothingPendingSucceeds) {
    EXPECT_TRUE(this->store().Save());
    EXPECT_TRUE(this->store().lastError().empty());
}

TYPED_TEST(PrefsStoreContract, AwkwardKeysAndValuesRoundTripExactly) {
    // Entries are added until the text reaches 4 MiB (4194304 bytes), so it ends at or just over
    // that. For i = 3 the entry is {"Entry":3,"Name":"Hirsch \"21\""}, plus a newline, which adds
    // quotes and backslashes to the sheer size.
    const std::string bigValue = [] {
        std::string text;
        text.reserve(4u << 20);
        for (size_t i = 0; text.size() < (4u << 20); ++i) {
            text +=
                "{\"Entry\":" + std::to_string(i) + ",\"Name\":\"Hirsch \\\"" + std::to_string(i * 7) + "\\\"\"},\n";
        }
        return text;
    }();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Quotes\"And'Apostrophes", "He said \"it's\" 'fine'"},
        {"Robert'); DROP TABLE prefs;--", "'; DELETE FROM prefs WHERE '1'='1"},
        {"Percent%_Wild*cards?", "%_ LIKE GLOB \\ backslash"},
        {"Ünïcödé 鹿 🦌", "Ωmega — ✓ 鹿 🦌\u00a0nbsp"},
        {"Multi\nLine\tKey\r", "line1\nline2\r\n\ttabbed"},
        {"EmptyValue", ""},
        {"", "value under the empty key"},
        {"NotUtf8", "\xff\xfe\xc3"},
        {"Big", bigValue},
    };
    for (const auto& [key, value] : cases) {
        this->store().SetString(key, value);
    }
    ASSERT_TRUE(this->store().Save()) << this->store().lastError();
    this->backend.Reopen();
    for (const auto& [key, value] : cases) {
        ASSERT_TRUE(this->store().HasKey(key)) << key;
        EXPECT_TRUE(this->store().GetString(key, "<missing>") == value) << key;
    }
    // The injection attempts must not have touched any other row.
    EXPECT_EQ(this->store().GetString("Big").size(), bigValue.size());
}

TYPED_TEST(PrefsStoreContract, NumbersRoundTripThroughSaves) {
    PrefsStore& s = this->store();
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    s.SetInt("Money", -2147483647 - 1);
    s.SetFloat("Sensitivity", 0.1f);
    ASSERT_TRUE(s.Save());
    this->backend.Reopen();
    EXPECT_EQ(this->store().GetInt("Money"), -2147483647 - 1);
    EXPECT_EQ(this->store().GetFloat("Sensitivity"), 0.1f);
    EXPECT_EQ(this->store().GetString("Sensitivity"), "0.1");
}

}  // namespace
}  // namespace hunt
