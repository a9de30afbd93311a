// The changes a PrefsStore holds between Saves, so every store reads its own writes the same way.
//
// Lifecycle: filled by Set/Delete/DeleteAll, consulted by every read before the saved data, and
// emptied by Clear() once a Save has written it. Entries are kept in key order.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hunt {

class PendingChanges {
public:
    enum class State {
        Unchanged,  // the saved data decides
        Set,        // pending value wins
        Deleted,    // reads as missing whatever is saved
    };

    /// A nullopt value means "delete this key" when the changes are written.
    using Entries = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// How key reads given only the pending changes; for State::Set, *value points at the value
    /// (valid until the next change).
    State Find(std::string_view key, const std::string** value) const;

    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    void Clear();

    bool empty() const { return !clearsAll_ && entries_.empty(); }
    /// True when the saved data must be wiped before the entries are applied.
    bool clearsAll() const { return clearsAll_; }
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
    bool clearsAll_ = false;
};

}  // namespace hunt
