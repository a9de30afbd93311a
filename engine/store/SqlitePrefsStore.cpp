#include "engine/store/SqlitePrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace hunt {

namespace fs = std::filesystem;

namespace {

// The first 16 bytes of every SQLite 3 database file.
constexpr char SqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string SystemError(int error) { return std::strerror(error); }

/// SQLite's message for the latest failure on db, with the OS reason when there is one.
std::string SqliteMessage(sqlite3* db, int rc) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if ((rc & 0xff) == SQLITE_BUSY) {
        message += " (another program is using the file)";
    } else if (const int primary = rc & 0xff;
               db && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL)) {
        // The OS reason is only fresh for errors that came from a file operation.
        if (const int osError = sqlite3_system_errno(db); osError != 0) {
            message += " (" + SystemError(osError) + ")";
        }
    }
    return message;
}

class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }

    /// Binds without copying, so the text must stay alive until Reset().
    int BindText(int index, std::string_view text) {
        // A null pointer would bind SQL NULL, not an empty text.
        const char* data = text.data() ? text.data() : "";
        return sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    int Step() { return sqlite3_step(stmt_); }

    std::string_view ColumnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        const int bytes = sqlite3_column_bytes(stmt_, column);
        return text ? std::string_view(text, static_cast<size_t>(bytes)) : std::string_view();
    }

    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

/// Owns the sqlite3 handle; declared first in Connection so it closes after every statement.
struct Database {
    sqlite3* db = nullptr;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close_v2(db); }
};

/// Creates dir and any missing parents with mode 0700; folders that exist are left as they are.
/// Every folder made is added to `created`, parents first, so a failure can take them back.
bool MakeFolders(const fs::path& dir, std::string* error, std::vector<fs::path>& created) {
    fs::path current;
    for (const fs::path& part : dir) {
        current /= part;
        if (part.empty()) {
            continue;  // a trailing separator
        }
        struct stat info {};
        if (::stat(current.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                *error = "cannot use " + Quoted(current) + " as a folder: it is a file";
                return false;
            }
            continue;
        }
        if (errno != ENOENT) {
            *error = "cannot reach folder " + Quoted(current) + ": " + SystemError(errno);
            return false;
        }
        if (::mkdir(current.c_str(), 0700) != 0) {
            if (errno == EEXIST) {
                continue;  // made by someone else meanwhile: theirs, not ours to take back
            }
            *error = "cannot create folder " + Quoted(current) + ": " + SystemError(errno);
            return false;
        }
        created.push_back(current);
    }
    return true;
}

/// Refuses a file at path that is not an SQLite database, before SQLite could write to it.
bool CheckExistingFile(const fs::path& path, std::string* error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        *error = "cannot reach " + Quoted(path) + ": " + SystemError(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = "cannot use " + Quoted(path) + " for preferences: it is not a regular file";
        return false;
    }
    if (info.st_size == 0) {
        return true;  // SQLite starts an empty file as a new database; nothing in it can be lost
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot read " + Quoted(path) + ": " + SystemError(errno);
        return false;
    }
    char header[sizeof SqliteHeader] = {};
    const ssize_t got = ::read(fd, header, sizeof header);
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        *error = "cannot read " + Quoted(path) + ": " + SystemError(readError);
        return false;
    }
    if (got != static_cast<ssize_t>(sizeof header) || std::memcmp(header, SqliteHeader, sizeof header) != 0) {
        *error = Quoted(path) +
                 " is not an SQLite database, so it was left untouched; move it elsewhere to "
                 "start with fresh preferences";
        return false;
    }
    return true;
}

/// Runs sql and hands every first-column text to onRow; false with SQLite's message on error.
template <typename OnRow>
bool ForEachRow(sqlite3* db, const char* sql, OnRow onRow, std::string* error) {
    Statement statement;
    int rc = statement.Prepare(db, sql);
    if (rc == SQLITE_OK) {
        while ((rc = statement.Step()) == SQLITE_ROW) {
            onRow(statement.ColumnText(0));
        }
    }
    if (rc != SQLITE_DONE) {
        *error = SqliteMessage(db, rc);
        return false;
    }
    return true;
}

/// Accepts a new, empty database or one holding only our prefs(key, value) table.
bool CheckSchema(sqlite3* db, const fs::path& path, std::string* error) {
    std::string foreignTable;
    bool hasPrefs = false;
    std::string problem;
    const bool read = ForEachRow(
        db, "SELECT name FROM sqlite_master WHERE type = 'table'",
        [&](std::string_view name) {
            if (name == "prefs") {
                hasPrefs = true;
            } else if (foreignTable.empty()) {
                foreignTable = name;
            }
        },
        &problem);
    if (!read) {
        *error = "cannot open " + Quoted(path) + ": " + problem + "; it was left untouched";
        return false;
    }
    std::vector<std::string> columns;
    if (hasPrefs && !ForEachRow(
                        db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid",
                        [&](std::string_view name) { columns.emplace_back(name); }, &problem)) {
        *error = "cannot open " + Quoted(path) + ": " + problem;
        return false;
    }
    const bool ourColumns = columns == std::vector<std::string>{"key", "value"};
    if (!foreignTable.empty() || (hasPrefs && !ourColumns)) {
        *error = Quoted(path) + " is a database of another program (" +
                 (foreignTable.empty() ? std::string("its prefs table has other columns")
                                       : "it has a table '" + foreignTable + "'") +
                 "), so it was left untouched; move it elsewhere to start with fresh preferences";
        return false;
    }
    return true;
}

}  // namespace

struct SqlitePrefsStore::Connection {
    Database handle;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    Statement begin;
    Statement commit;
    Statement rollback;

    sqlite3* db() const { return handle.db; }

    /// Steps a statement that returns no rows; on failure leaves SQLite's message in *error.
    bool Run(Statement& statement, std::string* error) {
        const int rc = statement.Step();
        const bool ok = rc == SQLITE_DONE;
        if (!ok) {
            *error = SqliteMessage(db(), rc);
        }
        statement.Reset();
        return ok;
    }
};

SqlitePrefsStore::SqlitePrefsStore(fs::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), db_(std::move(connection)) {}

SqlitePrefsStore::~SqlitePrefsStore() = default;

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& dataDir, std::string* error) {
    std::vector<fs::path> created;
    auto store = OpenIn(dataDir, error, created);
    if (!store && !created.empty()) {
        // A failed open leaves nothing behind. Whatever is in a folder this call made, this call
        // made too (the database and its -wal/-shm files); rmdir refuses anything else.
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::remove(created.back() / (std::string(FileName) + suffix), ignored);
        }
        for (auto it = created.rbegin(); it != created.rend(); ++it) {
            ::rmdir(it->c_str());
        }
    }
    return store;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenIn(const fs::path& dataDir, std::string* error,
                                                           std::vector<fs::path>& created) {
    std::string problem;
    const auto fail = [&](std::string message) -> std::unique_ptr<SqlitePrefsStore> {
        if (error) {
            *error = std::move(message);
        }
        return nullptr;
    };

    if (dataDir.empty()) {
        return fail("no folder for preferences: set HOME or pass --data-dir");
    }
    if (!MakeFolders(dataDir, &problem, created)) {
        return fail(std::move(problem));
    }
    fs::path path = dataDir / FileName;
    if (!CheckExistingFile(path, &problem)) {
        return fail(std::move(problem));
    }

    // SQLite needs to make files next to the database (-wal, -shm, the file itself); its own
    // message for a locked folder is vague, so check first.
    if (::access(dataDir.c_str(), W_OK | X_OK) != 0) {
        return fail("cannot save preferences in folder " + Quoted(dataDir) + ": " + SystemError(errno));
    }

    auto connection = std::make_unique<Connection>();
    const int openRc = sqlite3_open_v2(path.c_str(), &connection->handle.db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3* db = connection->db();
    if (openRc != SQLITE_OK) {
        return fail("cannot open " + Quoted(path) + ": " + SqliteMessage(db, openRc));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(DefaultBusyTimeout.count()));
    // SQLite quietly falls back to read-only when the file is write-protected; saves would then
    // fail much later, so say it now.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail("cannot save preferences in " + Quoted(path) + ": the file is read-only (check its permissions)");
    }

    // Make sure the file is ours before anything writes to it: switching to WAL alone rewrites
    // the header of another program's database.
    if (!CheckSchema(db, path, &problem)) {
        return fail(std::move(problem));
    }

    // A folder where the -wal/-shm files cannot be made shows up here.
    {
        Statement journal;
        int rc = journal.Prepare(db, "PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK) {
            rc = journal.Step();
        }
        if (rc != SQLITE_ROW) {
            return fail("cannot open " + Quoted(path) + ": " + SqliteMessage(db, rc));
        }
        const std::string mode(journal.ColumnText(0));
        if (mode != "wal") {
            return fail("cannot open " + Quoted(path) + ": write-ahead logging is not available (" +
                        "journal mode stays '" + mode + "'); is the folder writable?");
        }
    }
    // Not persisted in the file: every connection sets it so each COMMIT reaches the disk.
    for (const char* sql : {"PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
                            "value TEXT NOT NULL)"}) {
        Statement statement;
        int rc = statement.Prepare(db, sql);
        if (rc == SQLITE_OK) {
            rc = statement.Step();
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            return fail("cannot open " + Quoted(path) + ": " + SqliteMessage(db, rc));
        }
    }

    const std::pair<Statement*, const char*> statements[] = {
        {&connection->select, "SELECT value FROM prefs WHERE key = ?1"},
        {&connection->upsert,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&connection->removeAll, "DELETE FROM prefs"},
        {&connection->begin, "BEGIN IMMEDIATE"},
        {&connection->commit, "COMMIT"},
        {&connection->rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int rc = statement->Prepare(db, sql); rc != SQLITE_OK) {
            // Most likely a database of another program that also has a `prefs` table.
            return fail("cannot use " + Quoted(path) + " for preferences: " + SqliteMessage(db, rc));
        }
    }

    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(std::move(path), std::move(connection)));
}

fs::path SqlitePrefsStore::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        // The XDG rules say a relative value is invalid and must be ignored.
        if (fs::path(xdg).is_absolute()) {
            return fs::path(xdg) / "hunt";
        }
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    if (home.empty()) {
        return {};  // Open() then asks for --data-dir
    }
    return fs::path(home) / ".local" / "share" / "hunt";
}

void SqlitePrefsStore::SetBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_->db(), static_cast<int>(std::max<long long>(0, timeout.count())));
}

PrefsRead SqlitePrefsStore::ReadSaved(std::string_view key, bool wantValue) const {
    Statement& select = db_->select;
    PrefsRead result;
    int rc = select.BindText(1, key);
    if (rc == SQLITE_OK) {
        rc = select.Step();
    }
    if (rc == SQLITE_ROW) {
        result = PrefsRead::Found(wantValue ? std::string(select.ColumnText(0)) : std::string());
    } else if (rc != SQLITE_DONE) {
        result =
            PrefsRead::Failed("cannot read preferences from " + Quoted(path_) + ": " + SqliteMessage(db_->db(), rc));
    }
    select.Reset();
    return result;
}

bool SqlitePrefsStore::Apply(std::string* error) {
    Connection& c = *db_;
    // IMMEDIATE takes the write lock up front, so a busy file fails here, before any change.
    if (!c.Run(c.begin, error)) {
        return false;
    }
    bool ok = !pending_.clearsAll() || c.Run(c.removeAll, error);
    for (auto it = pending_.entries().begin(); ok && it != pending_.entries().end(); ++it) {
        const auto& [key, value] = *it;
        Statement& statement = value ? c.upsert : c.remove;
        int rc = statement.BindText(1, key);
        if (rc == SQLITE_OK && value) {
            rc = statement.BindText(2, *value);
        }
        if (rc != SQLITE_OK) {
            *error = SqliteMessage(c.db(), rc);
            statement.Reset();
            ok = false;
            break;
        }
        ok = c.Run(statement, error);
    }
    if (ok) {
        ok = c.Run(c.commit, error);
    }
    // Some errors (disk full, I/O) already rolled back; only end a transaction that is still open.
    if (!ok && sqlite3_get_autocommit(c.db()) == 0) {
        std::string ignored;
        c.Run(c.rollback, &ignored);
    }
    return ok;
}

bool SqlitePrefsStore::Save() {
    if (pending_.empty()) {
        lastError_.clear();
        return true;
    }
    std::string problem;
    if (!Apply(&problem)) {
        // The pending changes stay for a later Save(); whether one comes is the caller's to say.
        lastError_ = "cannot save preferences to " + Quoted(path_) + ": " + problem;
        return false;
    }
    pending_.Clear();
    lastError_.clear();
    return true;
}

}  // namespace hunt
