// The part every preferences store shares: writes wait as pending changes until Save(), and
// reads see the pending changes before the saved data.
//
// Lifecycle: a base class; a store implements ReadSaved (what an earlier Save wrote) and Save
// (write `pending_` durably, then clear it). A store dropped without Save() loses its changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PendingChanges.h"
#include "engine/store/PrefsStore.h"

namespace hunt {

class BufferedPrefsStore : public PrefsStore {
public:
    PrefsRead Read(std::string_view key) const final;
    std::optional<std::string> TryGetString(std::string_view key) const final;
    bool HasKey(std::string_view key) const final;
    void SetString(std::string_view key, std::string_view value) final { pending_.Set(key, value); }
    void DeleteKey(std::string_view key) final { pending_.Delete(key); }
    void DeleteAll() final { pending_.DeleteAll(); }
    std::string lastError() const final { return lastError_; }
    bool hasPendingChanges() const final { return !pending_.empty(); }

protected:
    /// The saved value of `key`: Found, Missing or Failed (with the reason); with `wantValue` false
    /// only whether there is one matters (the value may be left empty).
    virtual PrefsRead ReadSaved(std::string_view key, bool wantValue) const = 0;

    PendingChanges pending_;
    mutable std::string lastError_;

private:
    /// Pending changes first, then the saved data; a failed read is also left in lastError_.
    PrefsRead Lookup(std::string_view key, bool wantValue) const;
};

}  // namespace hunt
