// Key/value preferences the game keeps between runs (the player record, settings).
//
// Lifecycle: open a store (SqlitePrefsStore on disk, MemoryPrefsStore in tests), read and write
// freely, then call Save(). Writes are pending until Save(): reads see them at once, but nothing
// reaches the saved data until Save() succeeds, and a store dropped without Save() loses them.
// Every Save() applies all pending changes at once or none of them.
//
// Keys and values are UTF-8 text of any content (quotes, newlines, SQL metacharacters, emoji) and
// must not contain NUL. Values may be large: a player record is a few KB, several MB are fine.
//
// Numbers are stored as text, so a value written with SetInt can be read with GetString and the
// other way round: SetInt writes decimal digits ("-42"); SetFloat writes the shortest text that
// reads back to the same float ("0.1", "1e+30", "inf", "nan"). GetInt/GetFloat return the default
// when the key is missing or its text is not a whole number of that kind ("2.0" is not an int).
//
// A read can fail (an I/O error, a damaged file). Read() tells that apart from a missing key; the
// shorthand readers below (TryGetString, HasKey, Get*) cannot, and read a failure as missing, so
// anything that would replace or wipe data on "nothing stored" must ask Read() first.
//
// Not thread-safe: one thread (the game's main thread) owns a store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hunt {

/// What reading one key found.
struct PrefsRead {
    enum class Status { Found, Missing, Failed };

    Status status = Status::Missing;
    std::string value;  ///< Found: the value (may be empty)
    std::string error;  ///< Failed: what went wrong, naming the file

    static PrefsRead Found(std::string value) { return {Status::Found, std::move(value), {}}; }
    static PrefsRead Missing() { return {}; }
    static PrefsRead Failed(std::string error) { return {Status::Failed, {}, std::move(error)}; }

    bool found() const { return status == Status::Found; }
    bool missing() const { return status == Status::Missing; }
    bool failed() const { return status == Status::Failed; }
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    /// The value under key, pending changes included, or Missing; Failed when the saved data
    /// could not be read, which says nothing about whether the key holds a value. A failure is
    /// also left in lastError().
    virtual PrefsRead Read(std::string_view key) const = 0;
    /// The value under key, pending changes included; nullopt when there is none (or the read
    /// failed, see lastError()).
    virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key; on disk this happens in the next Save(), together with later Sets.
    virtual void DeleteAll() = 0;

    /// Writes every pending change as one durable step. On failure returns false, keeps the
    /// pending changes (a later Save() retries them) and describes the problem in lastError().
    virtual bool Save() = 0;

    /// What went wrong in the latest failed operation; cleared by a successful Save().
    virtual std::string lastError() const = 0;
    /// True while there are changes that the next Save() would write.
    virtual bool hasPendingChanges() const = 0;

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);

protected:
    PrefsStore() = default;
    PrefsStore(const PrefsStore&) = default;
    PrefsStore& operator=(const PrefsStore&) = default;
};

}  // namespace hunt
