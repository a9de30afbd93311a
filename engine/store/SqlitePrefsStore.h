// The game's preferences on disk: one SQLite file, `<dataDir>/prefs.sqlite`.
//
// Lifecycle: Open() creates the folder (mode 0700, parents too) and the file if needed and checks
// the file is ours; reads go to the file except where a pending change decides; Save() writes all
// pending changes in one BEGIN IMMEDIATE ... COMMIT with synchronous=FULL in WAL mode, so a process
// killed at any moment leaves either the previous or the new data. Destroying the store closes the
// file and drops unsaved changes: call Save() first.
//
// A file that is not an SQLite database, a read-only folder or file: Open() fails with a message
// naming the path and the problem and never modifies or removes that file. When another process
// holds the write lock, Save() waits up to busyTimeout (2 s by default), then fails and keeps the
// pending changes for a later Save().
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/BufferedPrefsStore.h"

namespace hunt {

class SqlitePrefsStore final : public BufferedPrefsStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{2000};

    /// Opens or creates `<dataDir>/prefs.sqlite`. On failure returns null and, if error is given,
    /// sets it to a message for the player that names the path and what is wrong; folders it made
    /// on the way are removed again.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& dataDir, std::string* error);

    /// `$XDG_DATA_HOME/hunt` when that variable is an absolute path, else `$HOME/.local/share/hunt`
    /// (home from the password database when HOME is unset).
    static std::filesystem::path DefaultDataDir();

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool Save() override;

    /// The database file.
    const std::filesystem::path& path() const { return path_; }
    /// How long Save() (and reads) wait for another process to release the file, >= 0.
    void SetBusyTimeout(std::chrono::milliseconds timeout);

private:
    struct Connection;
    SqlitePrefsStore(std::filesystem::path path, std::unique_ptr<Connection> connection);

    /// Open() without the clean-up; the folders it makes go to `created`, parents first.
    static std::unique_ptr<SqlitePrefsStore> OpenIn(const std::filesystem::path& dataDir, std::string* error,
                                                    std::vector<std::filesystem::path>& created);

    /// Runs the select for key; Unchanged-state reads only. An SQLite error is Failed, never
    /// Missing: the row may well be there.
    PrefsRead ReadSaved(std::string_view key, bool wantValue) const override;
    bool Apply(std::string* error);

    std::filesystem::path path_;
    std::unique_ptr<Connection> db_;
};

}  // namespace hunt
